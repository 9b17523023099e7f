// The deferred token store opens the store it stands for only when the token is first read or written,
// once, and passes every read and write through to it.

#include "airport/deferred_token_store.h"

#include <QTest>

using namespace nelmo;

namespace {

// Stands in for the real token store by keeping the token in memory, so the tests can count how
// often the deferred store opens what lies behind it. The deferred store gets a counting opener,
// is then read and written, and the count is checked at the end.
class HeldTokenStore final : public SessionTokenStore {
public:
    std::optional<QString> token() const override { return m_token; }
    void setToken(const std::optional<QString>& token) override { m_token = token; }

private:
    std::optional<QString> m_token;
};

} // namespace

class TestDeferredTokenStore : public QObject {
    Q_OBJECT

    int m_opened = 0;

    // Every opening hands out a new, empty store, so a second one would raise the count and also
    // lose the token.
    DeferredTokenStore::Opener countingOpener() {
        return [this] {
            ++m_opened;
            return std::make_unique<HeldTokenStore>();
        };
    }

private Q_SLOTS:
    // Qt Test runs all cases and rows on one object, so the count must start again from zero.
    void init() { m_opened = 0; }

    void opensNothingUntilTheTokenIsUsed() {
        const DeferredTokenStore store(countingOpener());
        QCOMPARE(m_opened, 0);
    }

    void opensOnceAndPassesReadsAndWritesThrough_data() {
        QTest::addColumn<bool>("writeFirst");
        QTest::newRow("read first") << false;
        QTest::newRow("write first") << true;
    }
    void opensOnceAndPassesReadsAndWritesThrough() {
        QFETCH(bool, writeFirst);
        DeferredTokenStore store(countingOpener());
        if (!writeFirst) {
            QCOMPARE(store.token(), std::nullopt);
        }
        store.setToken(QStringLiteral("session"));
        QCOMPARE(store.token(), QStringLiteral("session"));
        store.setToken(std::nullopt);
        QCOMPARE(store.token(), std::nullopt);
        // Four or five uses, depending on the row, must add up to one opening.
        QCOMPARE(m_opened, 1);
    }
};

QTEST_GUILESS_MAIN(TestDeferredTokenStore)
#include "tst_deferred_token_store.moc"
