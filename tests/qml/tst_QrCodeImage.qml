import QtQuick
import QtTest
import Nelmo

// A payload becomes a code of a size that fits it; nothing to encode draws nothing.
TestCase {
    id: testCase
    name: "QrCodeImage"
    when: windowShown
    visible: true
    width: 300
    height: 300

    Component {
        id: code
        QrCodeImage {
            width: 200
            height: 200
        }
    }

    function test_payload_data() {
        return [
            { tag: "weixin payload", payload: "weixin://wxpay/bizpayurl?pr=2024010112000002", valid: true, modules: 41 },
            { tag: "short", payload: "NELMODEMO", valid: true, modules: 29 },
            { tag: "empty", payload: "", valid: false, modules: 0 }
        ]
    }
    function test_payload(data) {
        const item = createTemporaryObject(code, testCase, { payload: data.payload })
        compare(item.valid, data.valid)
        compare(item.modules, data.modules)
    }

    function test_longerPayloadNeedsMoreModules() {
        const item = createTemporaryObject(code, testCase, { payload: "a" })
        const fewer = item.modules
        item.payload = "https://qr.example.com/pay/" + "0123456789".repeat(10)
        verify(item.modules > fewer)
    }
}
