// The sign-in screens in a window over the stand-in panel, driven by their controls' accessible names:
// sign-in and its refusals, registration with and without an invite code, the password reset with its
// resend pause, the password change that signs out, the legal page's tabs and the language switch.

#include "common/window_metrics.h"
#include "desktop/window_geometry.h"
#include "l10n/app_localizations.h"
#include "l10n/catalogue_registry.h"
#include "support/quick_items.h"
#include "support/sign_in_window.h"

#include <QAccessible>
#include <QQuickItem>
#include <QTest>

using namespace nelmo;

namespace {

// Each test here opens the sign-in window over a world of its own and works it by strings such as
// "Button:Sign in", an accessible role and name joined by a colon. A fresh world is made before
// every data row, the test then opens the window on it, and cleanup takes both down again. Results
// are read from two sides: what the window and its gate show, and what the world holds afterwards,
// namely the stored token, the host's profile list and the panel's journal of requests. The
// language is shared by the whole process, so a test loads it before opening the window and
// cleanup puts English back.
const QString kEmailField = QStringLiteral("EditableText:Email address");
const QString kPasswordField = QStringLiteral("EditableText:Password");
const QString kSignInButton = QStringLiteral("Button:Sign in");
const QString kSignUpTab = QStringLiteral("PageTab:Sign up");
// Counted in the panel's journal to tell how far a refused sign-in got before it stopped.
const QString kSubscribePath = QStringLiteral("/user/getSubscribe");

// The scene rectangles of the text shown under `item`, but for what lies in `skipped`: each text as far
// as its glyphs reach, not its whole line's width.
void collectShownTexts(QQuickItem* item, const QQuickItem* skipped, qreal opacity, QList<QRectF>& out) {
    // An item's opacity property doesn't include its parents', so the product is carried down: 0.5
    // inside 0.5 counts as 0.25, and a zero anywhere hides all that lies below it.
    opacity *= item->opacity();
    // Returning here leaves out the item's children too, so skipping a control also skips its
    // label.
    if (item == skipped || !item->isVisible() || opacity <= 0) {
        return;
    }
    // The class behind QML's Text is private to Qt Quick, so it is matched by name; types derived
    // from it, such as Label, match as well.
    if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
        const qreal shownWidth = item->property("contentWidth").toReal();
        const int alignment = item->property("horizontalAlignment").toInt();
        // In an item 200 wide, a text 80 wide starts at 60 when centred, at 120 when right-aligned
        // and at 0 otherwise.
        const qreal left = alignment & Qt::AlignHCenter ? (item->width() - shownWidth) / 2
                           : alignment & Qt::AlignRight ? item->width() - shownWidth
                                                        : 0;
        // Scene coordinates let texts from different parents be compared with one another and with
        // other controls. The rectangle starts at the item's top edge.
        out << item->mapRectToScene(QRectF(left, 0, shownWidth, item->property("contentHeight").toReal()));
    }
    // Opacity is passed by value, so one child's fading doesn't reach its siblings.
    for (QQuickItem* child : item->childItems()) {
        collectShownTexts(child, skipped, opacity, out);
    }
}

} // namespace

class TestSignInScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<test::SignInWorld> m_world;
    // Built on *m_world, so it must go before the world does. Declaring it second gives that order
    // in the destructor as well.
    std::unique_ptr<test::SignInWindow> m_view;

    // Builds the window on the current world and starts it; the sign-in page must be up when this
    // returns. A test that wants another language loads it before calling this.
    void open(int width = 960, int height = 720) {
        m_view = std::make_unique<test::SignInWindow>(*m_world, width, height);
        QVERIFY(m_view->window());
        QVERIFY(m_view->start());
        QVERIFY(m_view->gate().signInShown());
    }
    // Fills in the form and presses the button without waiting for an outcome, so the same helper
    // serves successes and refusals; the caller waits for what it expects.
    void signIn(const QString& email, const QString& password) {
        QVERIFY(m_view->type(kEmailField, email));
        QVERIFY(m_view->type(kPasswordField, password));
        QVERIFY(m_view->press(kSignInButton));
    }
    void signInToHome() {
        signIn(test::kPaidAccount, test::kDemoPassword);
        QVERIFY(test::waitUntil([&] { return m_view->gate().homeShown(); }, 20000));
        // The gate makes the home frame in slices: until it is made, a page opened in it has no size.
        QVERIFY(m_view->shows(QStringLiteral("StaticText:Home frame"), 20000));
    }

private Q_SLOTS:
    // Runs once, before all tests. The test catalogues go to the front of the search path before
    // English is loaded, so that the load already looks there first.
    void initTestCase() {
        CatalogueRegistry::global().prependSearchPath(QStringLiteral(NELMO_TEST_DATA_DIR "/l10n-sign-in"));
        AppLocalizations::load(LocaleId::of(QStringLiteral("en")));
    }
    // Runs before every data row, so journal counts and the host's profile list start afresh for
    // each one.
    void init() { m_world = std::make_unique<test::SignInWorld>(); }
    // Runs after every row, failed ones included. The window goes before the world it was built
    // on, and English returns because several tests load or choose another language.
    void cleanup() {
        m_view.reset();
        m_world.reset();
        AppLocalizations::load(LocaleId::of(QStringLiteral("en")));
    }

    // The sizes of common laptops' windows, less the window's own 40 px bar: each form's button shows
    // whole without scrolling.
    // Each form's button lies whole inside the window without scrolling, at the smallest window in every
    // language (this test's Traditional Chinese is a partial catalogue of its own) and at other sizes.
    void eachFormsButtonShowsInASmallWindow_data() {
        // These are whole window sizes; the test takes the title bar off. With a 40 px bar, 829 x
        // 622 leaves a page of 829 x 582.
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QString>("language");
        QTest::newRow("829 x 622") << QSize(829, 622) << QStringLiteral("en");
        QTest::newRow("960 x 680") << QSize(960, 680) << QStringLiteral("en");
        for (const char* language : {"en", "ja", "ko", "ru", "zh_CN"}) {
            QTest::addRow("smallest window, %s", language)
                << kSmallestWindow << QString::fromLatin1(language);
        }
    }
    void eachFormsButtonShowsInASmallWindow() {
        QFETCH(QSize, window);
        QFETCH(QString, language);
        // Loaded before the window opens, so the labels on screen and the names looked up below
        // come from the same language.
        AppLocalizations::load(LocaleId::of(language));
        // The page lies below the window's title bar.
        const QSize page(window.width(), window.height() - int(kHeaderHeight));
        open(page.width(), page.height());
        const AppLocalizations& texts = AppLocalizations::current();
        for (const QString& button : {texts.loginFormSubmit(), texts.registerFormSubmit()}) {
            // The window opens on the sign-in form, so only the second pass has to change tabs.
            // The passes are told apart by their label, so the two submit labels must differ in
            // each language listed.
            if (button != texts.loginFormSubmit()) {
                QVERIFY(m_view->press(QStringLiteral("PageTab:") + texts.authTabRegister()));
            }
            const QString name = QStringLiteral("Button:") + button;
            QVERIFY(m_view->shows(name));
            // Finds the button anew on every poll, as it may still be moving. A missing button
            // gives an empty rectangle, which no page contains, so the check goes on waiting
            // instead of passing.
            const auto shown = [&] {
                QAccessibleInterface* found = AccessibleActions::find(*m_view->window(), name);
                auto* item = found ? qobject_cast<QQuickItem*>(found->object()) : nullptr;
                return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
            };
            // The form's height follows it in 320 ms.
            QTRY_VERIFY2(QRectF(QPointF(), page).contains(shown()),
                         qPrintable(name + " lies at " + QString::number(shown().top()) + " to " +
                                    QString::number(shown().bottom())));
        }
    }

    // The floating language pill covers no text, whatever the window's size and the language's lengths.
    void theLanguagePillCoversNoText_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        for (const char* language : {"en", "ru"}) {
            // These sizes go to the window as they are, with no title bar taken off: they are page
            // sizes. Five of them in two languages make ten rows.
            for (const QSize size :
                 {QSize(360, 600), QSize(720, 480), QSize(829, 582), QSize(960, 640), QSize(1280, 760)}) {
                QTest::addRow("%s %dx%d", language, size.width(), size.height()) << language << size;
            }
        }
    }
    // Takes the pill's rectangle once the forms are still, gathers every other visible text and
    // requires that none overlaps it. Rectangles that merely share an edge don't count as
    // overlapping.
    void theLanguagePillCoversNoText() {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        AppLocalizations::load(LocaleId::of(language));
        open(size.width(), size.height());
        // The pill's accessible name is itself translated, so it is taken from the loaded
        // language.
        const QString pillName = QStringLiteral("Button:") + AppLocalizations::current().language();
        QVERIFY(m_view->shows(pillName));
        auto* pill =
            qobject_cast<QQuickItem*>(AccessibleActions::find(*m_view->window(), pillName)->object());
        QVERIFY(pill);
        // The forms have come to rest: their height grows from none to the form's once it is made.
        QQuickItem* forms = test::itemNamed(m_view->window()->contentItem(), QStringLiteral("authForms"));
        QVERIFY(forms);
        // Both conditions are needed: a height above zero shows that the form is made, and
        // `moving` being false shows that it has stopped. Texts measured earlier could lie
        // elsewhere than where they end up.
        QTRY_VERIFY(forms->implicitHeight() > 0 && !forms->property("moving").toBool());
        const QRectF pillArea = pill->mapRectToScene(pill->boundingRect());
        QList<QRectF> texts;
        // The pill is skipped because its own label lies within its area and would always count as
        // covered.
        collectShownTexts(m_view->window()->contentItem(), pill, 1, texts);
        // With no texts gathered, the loop below would pass without checking anything.
        QVERIFY(!texts.isEmpty());
        for (const QRectF& text : texts) {
            QVERIFY2(!pillArea.intersects(text),
                     qPrintable(QStringLiteral("the pill at %1,%2 covers a text at %3,%4 %5x%6")
                                    .arg(pillArea.x())
                                    .arg(pillArea.y())
                                    .arg(text.x())
                                    .arg(text.y())
                                    .arg(text.width())
                                    .arg(text.height())));
        }
    }

    // The wide screen's branded panel keeps its texts inside it in every language: a longer feature
    // line wraps instead of running under the forms.
    void theHerosTextsStayInsideIt_data() {
        // Each size has to be wide enough for the panel to appear, since the test fails when the
        // panel is hidden.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        for (const char* language : {"en", "ru"}) {
            for (const QSize size : {QSize(880, 600), QSize(960, 640), QSize(1280, 760)}) {
                QTest::addRow("%s %dx%d", language, size.width(), size.height()) << language << size;
            }
        }
    }
    void theHerosTextsStayInsideIt() {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        AppLocalizations::load(LocaleId::of(language));
        open(size.width(), size.height());
        QQuickItem* hero = test::itemNamed(m_view->window()->contentItem(), QStringLiteral("authHero"));
        QVERIFY(hero && hero->isVisible());
        // Texts may touch the panel's edge, as `contains` counts the border as inside.
        const QRectF area = hero->mapRectToScene(hero->boundingRect());
        QList<QRectF> texts;
        collectShownTexts(hero, nullptr, 1, texts);
        // Guards against an empty or half-built panel, for which the loop below would have little
        // or nothing to check.
        QVERIFY(texts.size() >= 5);
        for (const QRectF& text : texts) {
            QVERIFY2(area.contains(text), qPrintable(QStringLiteral("a text at %1,%2 %3x%4 leaves %5 wide")
                                                         .arg(text.x())
                                                         .arg(text.y())
                                                         .arg(text.width())
                                                         .arg(text.height())
                                                         .arg(area.width())));
        }
    }

    // Types and submits by itself instead of calling signIn(), which presses the button, so that
    // the keyboard's way in is covered. Success must leave a stored token and exactly one profile,
    // labelled with the account's address.
    void signingInReachesTheHomeFrame() {
        open();
        QVERIFY(m_view->type(kEmailField, test::kPaidAccount));
        QVERIFY(m_view->type(kPasswordField, test::kDemoPassword));
        // Enter in the password field signs in.
        QVERIFY(m_view->enterIn(kPasswordField));
        QVERIFY(test::waitUntil([&] { return m_view->gate().homeShown(); }, 20000));
        QVERIFY(m_view->shows(QStringLiteral("Home frame")));
        QVERIFY(m_world->storedToken());
        QCOMPARE(m_world->host.list.size(), 1);
        QCOMPARE(m_world->host.list.first().label, test::kPaidAccount);
    }

    // The last column is the number of subscription requests expected. The first three rows stop
    // before that request; the account without a plan signs in properly and is refused only after
    // its subscription has been asked for, hence 1.
    void refusalsShowInTheirWords_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("subscriptionCalls");
        QTest::newRow("empty fields")
            << ""
            << "" << QStringList{"Please enter your email", "Please enter your password"} << 0;
        QTest::newRow("no @") << "demo"
                              << "x" << QStringList{"Please enter a valid email"} << 0;
        QTest::newRow("wrong password") << test::kPaidAccount << "wrong-password"
                                        << QStringList{"AlertMessage:Incorrect email or password"} << 0;
        QTest::newRow("no plan") << test::kPlanlessAccount << test::kDemoPassword
                                 << QStringList{"AlertMessage:This account has no active plan. Please "
                                                "activate a plan on our website."}
                                 << 1;
    }
    void refusalsShowInTheirWords() {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QStringList, shown);
        QFETCH(int, subscriptionCalls);
        open();
        signIn(email, password);
        // The texts are awaited one after another, so a row with two messages, such as the empty
        // fields, needs both.
        for (const QString& text : shown) {
            QVERIFY2(m_view->shows(text, 20000), qPrintable(text));
        }
        // The button is back, the form still there and nothing kept.
        QVERIFY(m_view->shows(kSignInButton));
        QVERIFY(m_view->gate().signInShown());
        QCOMPARE(m_world->storedToken(), std::nullopt);
        // Tells a refusal at the form or at the password from one made after looking at the plan.
        QCOMPARE(m_world->panel.journal().count("GET", kSubscribePath), subscriptionCalls);
    }

    // Covers the state between a successful sign-in and the home frame: the profile is already
    // there while the gate still shows the sign-in page.
    void aUsedUpFreePlanAsksBeforeTheHomeFrame() {
        open();
        signIn(test::kUsedUpFreeAccount, test::kDemoPassword);
        QVERIFY(m_view->shows(QStringLiteral("Dialog:Traffic Exhausted"), 20000));
        // The profiles are in step already; the home frame waits for the dialog.
        QCOMPARE(m_world->host.list.size(), 1);
        QVERIFY(m_view->gate().signInShown());
        // Cancelling turns down only what the dialog offers; the sign-in itself goes through and
        // the home frame follows.
        QVERIFY(m_view->press(QStringLiteral("Button:Cancel")));
        QVERIFY(test::waitUntil([&] { return m_view->gate().homeShown(); }));
    }

    // A code made only of spaces counts as no code, so it must behave like the empty row.
    void registrationSignsTheNewAccountIn_data() {
        QTest::addColumn<QString>("inviteCode");
        QTest::addColumn<bool>("codeSent");
        QTest::newRow("without invite code") << "" << false;
        QTest::newRow("spaces only") << "   " << false;
        QTest::newRow("with invite code") << "NELMODEMO" << true;
    }
    void registrationSignsTheNewAccountIn() {
        QFETCH(QString, inviteCode);
        QFETCH(bool, codeSent);
        open();
        QVERIFY(m_view->press(kSignUpTab));
        // Both forms name their email and password fields alike, so the sign-in form has to be
        // gone before typing, or the text could land in the wrong one.
        QVERIFY(test::waitUntil([&] { return !m_view->showsNow(QStringLiteral("Heading:Welcome back")); }));
        QVERIFY(m_view->shows(QStringLiteral("Heading:Create a new account")));
        QVERIFY(m_view->type(kEmailField, QStringLiteral("new@example.com")));
        QVERIFY(m_view->type(kPasswordField, QStringLiteral("12345678")));
        QVERIFY(m_view->type(QStringLiteral("Confirm password"), QStringLiteral("12345678")));
        QVERIFY(m_view->type(QStringLiteral("Invite code (optional)"), inviteCode));
        // Enter in the invite field registers.
        QVERIFY(m_view->enterIn(QStringLiteral("Invite code (optional)")));
        QVERIFY(test::waitUntil([&] { return m_view->gate().homeShown(); }, 20000));
        // Read only after the home frame is up, when the registration request must already be in
        // the journal.
        const json::object body = m_world->panel.journal().last(test::kRegisterPath)->jsonBody().as_object();
        // Checks for the key itself: without a code the request leaves out `invite_code`
        // altogether, rather than sending it empty.
        QCOMPARE(body.contains("invite_code"), codeSent);
        QCOMPARE(m_world->host.list.first().label, QStringLiteral("new@example.com"));
    }

    // The form lets an unknown code through, and the refusal comes back as an alert. The new
    // account must not get past the sign-in page.
    void aBadInviteCodeIsRefusedByThePanel() {
        open();
        QVERIFY(m_view->press(kSignUpTab));
        QVERIFY(test::waitUntil([&] { return !m_view->showsNow(QStringLiteral("Heading:Welcome back")); }));
        QVERIFY(m_view->type(kEmailField, QStringLiteral("new@example.com")));
        QVERIFY(m_view->type(kPasswordField, QStringLiteral("12345678")));
        QVERIFY(m_view->type(QStringLiteral("Confirm password"), QStringLiteral("12345678")));
        QVERIFY(m_view->type(QStringLiteral("Invite code (optional)"), QStringLiteral("NOPE")));
        QVERIFY(m_view->press(QStringLiteral("Button:Create account")));
        QVERIFY(m_view->shows(QStringLiteral("AlertMessage:Invalid invitation code"), 20000));
        QVERIFY(m_view->gate().signInShown());
    }

    void thePasswordResetPausesBeforeTheNextCode() {
        open();
        // The address is typed only here, with two leading spaces, and the dialog takes it over.
        // The panel's code is later looked up under the plain address, so the spaces must have
        // been dropped on the way.
        QVERIFY(m_view->type(kEmailField, QStringLiteral("  ") + test::kPaidAccount));
        QVERIFY(m_view->press(QStringLiteral("Forgot password?")));
        QVERIFY(m_view->shows(QStringLiteral("Dialog:Reset password")));
        QVERIFY(m_view->press(QStringLiteral("Button:Send code")));
        // The code is sent, then the button counts down and rests.
        QVERIFY(m_view->shows(QStringLiteral("Button:Resend in 60s"), 20000));
        // The name carries the seconds left and soon changes, so the button is fetched as soon as
        // this name has been seen.
        const auto* resend = qobject_cast<QQuickItem*>(
            AccessibleActions::find(*m_view->window(), QStringLiteral("Button:Resend in 60s"))->object());
        QVERIFY(resend && !resend->isEnabled());
        // Exactly one request: showing the countdown must not send a second code.
        QCOMPARE(m_world->panel.journal().count("POST", QStringLiteral("/passport/comm/sendEmailVerify")), 1);
        // Read straight from the panel's store, which takes the place of opening the email.
        const std::optional<QString> code = m_world->panel.store().emailCode(test::kPaidAccount);
        QVERIFY(code);
        QVERIFY(m_view->type(QStringLiteral("Verification code"), *code));
        QVERIFY(m_view->type(QStringLiteral("EditableText:New Password"), QStringLiteral("newpassword1")));
        QVERIFY(
            m_view->type(QStringLiteral("EditableText:Confirm password"), QStringLiteral("newpassword1")));
        QVERIFY(m_view->press(QStringLiteral("Button:Reset password")));
        // The dialog closes; nobody is signed in, and the new password signs in.
        QVERIFY(test::waitUntil([&] { return !m_view->showsNow(QStringLiteral("Dialog:Reset password")); },
                                20000));
        QVERIFY(m_view->gate().signInShown());
        // Signing in with the new password proves that the panel took the change, not merely that
        // the dialog closed.
        signIn(test::kPaidAccount, QStringLiteral("newpassword1"));
        QVERIFY(test::waitUntil([&] { return m_view->gate().homeShown(); }, 20000));
    }

    // An empty refusal marks the row in which the change succeeds.
    void changingThePasswordSignsOut_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("wrong current password") << "wrong-one"
                                                << "The old password is wrong";
        QTest::newRow("changed") << test::kDemoPassword << "";
    }
    // A refused change keeps the user on the home frame with an alert. An accepted one leads back
    // to the sign-in page with the token and profiles gone, after which the new password must
    // work.
    void changingThePasswordSignsOut() {
        QFETCH(QString, current);
        QFETCH(QString, refusal);
        open();
        signInToHome();
        m_view->showChangePassword();
        QVERIFY(m_view->type(QStringLiteral("EditableText:Current Password"), current));
        QVERIFY(m_view->type(QStringLiteral("EditableText:New Password"), QStringLiteral("changed-pass1")));
        QVERIFY(m_view->type(QStringLiteral("EditableText:Confirm New Password"),
                             QStringLiteral("changed-pass1")));
        QVERIFY(m_view->press(QStringLiteral("Button:Confirm")));
        if (!refusal.isEmpty()) {
            QVERIFY(m_view->shows(QStringLiteral("AlertMessage:") + refusal, 20000));
            QVERIFY(m_view->gate().homeShown());
            // Nothing was changed in this row, so the checks for signing out don't apply.
            return;
        }
        QVERIFY(test::waitUntil([&] { return m_view->gate().signInShown(); }, 20000));
        QCOMPARE(m_world->storedToken(), std::nullopt);
        // The profile that sign-in added has to go with the session, not just the token.
        QVERIFY(m_world->host.list.isEmpty());
        signIn(test::kPaidAccount, QStringLiteral("changed-pass1"));
        QVERIFY(test::waitUntil([&] { return m_view->gate().homeShown(); }, 20000));
    }

    void theLegalPageOpensOnTheChosenDocument() {
        open();
        QVERIFY(m_view->press(kSignUpTab));
        QVERIFY(test::waitUntil([&] { return !m_view->showsNow(QStringLiteral("Heading:Welcome back")); }));
        QVERIFY(m_view->press(QStringLiteral("Link:Privacy Policy")));
        QVERIFY(m_view->shows(QStringLiteral("Document:Privacy Policy")));
        // Looks the tab up afresh on each call, so it can be polled; a tab that can't be found
        // counts as not selected.
        const auto selected = [&](const QString& tab) {
            QAccessibleInterface* found =
                AccessibleActions::find(*m_view->window(), QStringLiteral("PageTab:") + tab);
            return found && found->state().selected;
        };
        QVERIFY(selected(QStringLiteral("Privacy Policy")));
        // Checked as well because both tabs reporting themselves selected would otherwise go
        // unnoticed.
        QVERIFY(!selected(QStringLiteral("Terms of Service")));
        QVERIFY(m_view->press(QStringLiteral("PageTab:Terms of Service")));
        QVERIFY(test::waitUntil([&] { return selected(QStringLiteral("Terms of Service")); }));
        QVERIFY(m_view->press(QStringLiteral("Button:Close")));
        QVERIFY(
            test::waitUntil([&] { return !m_view->showsNow(QStringLiteral("Document:Terms of Service")); }));
        // Closing returns to the registration form the link was pressed on, not to the sign-in
        // form the window opened with.
        QVERIFY(m_view->shows(QStringLiteral("Heading:Create a new account")));
    }

    // Nothing is pressed first, so the focus must come from the page itself. It is polled because
    // there may be no focused item yet just after opening.
    void thePageOpensOnTheEmailField() {
        open();
        QVERIFY(test::waitUntil([&] {
            QQuickItem* focused = m_view->window()->activeFocusItem();
            return focused && test::accessibleNameOf(focused) == QStringLiteral("Email address");
        }));
    }

    void escapeClosesTheLegalPage() {
        open();
        QVERIFY(m_view->press(kSignUpTab));
        QVERIFY(m_view->press(QStringLiteral("Link:Privacy Policy")));
        QVERIFY(m_view->shows(QStringLiteral("Document:Privacy Policy")));
        // The key goes to the window and from there to whatever has focus, so the page must react
        // to it without a click inside it first.
        QTest::keyClick(m_view->window(), Qt::Key_Escape);
        QVERIFY(
            test::waitUntil([&] { return !m_view->showsNow(QStringLiteral("Document:Privacy Policy")); }));
        QVERIFY(m_view->shows(QStringLiteral("Heading:Create a new account")));
    }

    // Every row of the language dialog is a Tab stop.
    void tabReachesTheLanguageRows() {
        open();
        QVERIFY(m_view->press(QStringLiteral("Button:Language")));
        QVERIFY(m_view->shows(QStringLiteral("Dialog:Select Language")));
        QStringList reached;
        // Twelve presses leave room for stops that aren't rows. Those are passed over, and only
        // focused item delegates are recorded.
        for (int step = 0; step < 12; ++step) {
            QTest::keyClick(m_view->window(), Qt::Key_Tab);
            QQuickItem* focused = m_view->window()->activeFocusItem();
            if (focused && focused->inherits("QQuickItemDelegate")) {
                reached << test::accessibleNameOf(focused);
            }
        }
        // The dialog is in English here, so the rows are looked up by their English names. On
        // failure the message lists the rows that were reached.
        QVERIFY2(reached.contains(QStringLiteral("Traditional Chinese")), qPrintable(reached.join(u',')));
        QVERIFY2(reached.contains(QStringLiteral("English")), qPrintable(reached.join(u',')));
    }

    void theLanguageSwitchChangesEveryText() {
        open();
        QVERIFY(m_view->press(QStringLiteral("Button:Language")));
        QVERIFY(m_view->shows(QStringLiteral("Dialog:Select Language")));
        QVERIFY(m_view->press(QStringLiteral("Traditional Chinese")));
        // The choice must be in the app's settings as the locale code, not just on the screen.
        QCOMPARE(m_view->screens().appSetting.value().locale, std::optional(QStringLiteral("zh_TW")));
        // Taken after the switch, so that these are the new language's texts.
        const AppLocalizations& texts = AppLocalizations::current();
        for (const QString& text : {texts.loginFormTitle(), texts.authTabRegister(), texts.emailFieldLabel(),
                                    texts.loginFormSubmit(), texts.forgotPasswordLink()}) {
            QVERIFY2(m_view->shows(text), qPrintable(text));
        }
        // Checked without waiting, which is sound only because the new texts have been seen by
        // now. An English text left beside its translation fails here.
        for (const char* english : {"Welcome back", "Email address", "Forgot password?", "Sign up"}) {
            QVERIFY2(!m_view->showsNow(english), english);
        }
        // The pill names the choice in its own language.
        const QAccessibleInterface* pill =
            AccessibleActions::find(*m_view->window(), QStringLiteral("Button:") + texts.language());
        QVERIFY(pill);
        // The pill's name is the translated word for language, while its description carries the
        // language chosen.
        QCOMPARE(pill->text(QAccessible::Description), AppLocalizations::computed(QStringLiteral("zh_TW")));
    }
};

// QTEST_MAIN sets up a GUI application, which windows and key events need. The .moc include below
// supplies the meta-object code for a Q_OBJECT class declared in a .cpp file.
QTEST_MAIN(TestSignInScreens)
#include "tst_sign_in_screens.moc"
