import QtQuick
import QtTest
import Nelmo

// Only web pages reach the browser (here the test's opener, which takes everything it is given).
TestCase {
    name: "WebLinks"

    function test_open_data() {
        return [
            { tag: "payment page", address: "http://127.0.0.1:18180/pay?trade_no=1", opened: true },
            { tag: "https", address: "https://example.com/download", opened: true },
            { tag: "weixin payload", address: "weixin://wxpay/bizpayurl?pr=1", opened: false },
            { tag: "file", address: "file:///etc/passwd", opened: false },
            { tag: "no host", address: "https:///x", opened: false }
        ]
    }
    function test_open(data) {
        compare(WebLinks.open(data.address), data.opened)
    }
}
