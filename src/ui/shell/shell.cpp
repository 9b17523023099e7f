/*
 * Hands the window's QML the application's state and actions through links that install sets and
 * create later reads, so install has to come first. Getters read the store afresh on each call;
 * the two subscriptions carry no values and only turn a provider's change into the matching notify
 * signal. In the other direction, what QML reports goes to the actions or, for the side column,
 * straight into the store.
 */
#include "ui/shell/shell.h"

#include "controller/global_state.h"
#include "controller/run_detached.h"
#include "controller/shell_actions.h"
#include "desktop/render.h"
#include "state/store.h"
#include "ui/home/page_registry.h"
#include "ui/shell/theme_settings.h"

#include <QGuiApplication>
#include <QScreen>

namespace nelmo {

namespace {

// Not owned. create copies the struct, but its members are references, so the objects behind them
// must outlive the Shell.
const ShellLinks* g_shellLinks = nullptr;

// The desktop's text scaling shows as the logical dots per inch of the primary screen, 96 at 100 %.
double desktopTextScale() {
    constexpr double unscaledDpi = 96;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // 120 dots per inch give 1.25.
    return screen ? screen->logicalDotsPerInch() / unscaledDpi : 1.0;
}

} // namespace

Shell::Shell(const ShellLinks& links, QObject* parent)
    : QObject(parent)
    , m_links(links)
    , m_navigation(
          links.store.navigationStateProvider,
          [&actions = links.actions](PageLabel label) { actions.toPage(label); }, &PageRegistry::urlOf)
    , m_overlayTopOffset(
          links.store.overlayTopOffsetProvider.listen([this](double) { Q_EMIT overlayTopOffsetChanged(); }))
    , m_theme(links.store.themeSettingProvider.listen([this](const ThemeProps&) { Q_EMIT themeChanged(); }))
    , m_desktopTextScale(desktopTextScale()) {}

Shell* Shell::create(QQmlEngine* engine, QJSEngine*) {
    if (!g_shellLinks) {
        // The engine reports a singleton that could not be made; an exception must not cross it.
        qCritical("The window's frame is read before start-up installed it");
        return nullptr;
    }
    return new Shell(*g_shellLinks, engine);
}

void Shell::install(const ShellLinks* links) {
    g_shellLinks = links;
}

bool Shell::isPre() const {
    return globalState().isPre;
}

double Shell::overlayTopOffset() const {
    return m_links.store.overlayTopOffsetProvider.value();
}

QColor Shell::seedColor() const {
    return QColor::fromRgba(
        brandSeed(m_links.store.themeSettingProvider.value().primaryColor, globalState().accentColor));
}

double Shell::textScale() const {
    return appliedTextScale(m_links.store.themeSettingProvider.value().textScale, m_desktopTextScale);
}

void Shell::handleBackOrExit() {
    runDetached(m_links.actions.handleBackOrExit(), QStringLiteral("handleBackOrExit"));
}

void Shell::reportViewSize(double width, double height) {
    m_links.actions.updateViewSize(Size{width, height});
}

void Shell::reportContentWidth(double width) {
    // The subtraction waits for the callback, so it uses the view width known by then: 1000 less a
    // reported 800 records 200.
    runAfterNextFrame(this, [this, width] {
        Store& store = m_links.store;
        store.sideWidthProvider.set(store.viewSizeProvider.value().width - width);
    });
}

void Shell::pointerMoved() {
    if (Render* drawing = render()) {
        drawing->resume();
    }
}

} // namespace nelmo
