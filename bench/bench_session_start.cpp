// Start and quit with a stored session: the home holds the panel session and the current profile of its
// subscription, 5,000 proxies and 200,000 rules, and the stand-in panel serves the same profile, so the
// refresh behind the home finds it unchanged. Each start runs in a child of this benchmark (the same
// program with --child), which hosts the application as `nelmo` does and pings its main thread every
// millisecond. Figures per start: the first frame, the groups shown (in the state, and the frame that
// draws the first rows of their page), the longest main-thread stall from the first frame to 3 s after
// the groups, the resident memory then, and the quit (SIGTERM to the end of the process). The bare
// window's resident memory is measured in the same run.
// A second case signs in to an account whose subscription is 10 MB (5,000 proxies, 235,000 rules): the
// time and the application's own CPU time (all of its threads; the core is a process of its own) from
// the start's initialised mark, after which the sign-in page takes the credentials at once, to the groups
// shown, and the number of set-ups the core was given (the start's own, with no profile yet, and the
// profile's).
// Run under a display (Xvfb) for real frames; QT_QPA_PLATFORM=offscreen works as well.

#include "app/application.h"
#include "app/window_drawing.h"
#include "common/heap_trim.h"
#include "controller/app_controller.h"
#include "controller/global_state.h"
#include "desktop/single_instance_lock.h"
#include "event_loop_spin.h"
#include "generated_profile.h"
#include "process_memory.h"
#include "program_home.h"
#include "storage/app_path.h"
#include "support/free_port.h"
#include "support/stored_home.h"
#include "ui/kit/kit_fonts.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(NelmoPlugin)

using namespace nelmo;
using namespace nelmo::bench;

namespace {

constexpr int kLimitMs = 180000;
constexpr qint64 kSettleMs = 3000;
const QString kDemoEmail = QStringLiteral("demo@example.com");
const QString kDemoSubscriptionToken = QStringLiteral("demo-subscription-token");

// The CPU time of this process, all threads.
double processCpuMs() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return double(spent.tv_sec) * 1e3 + double(spent.tv_nsec) / 1e6;
}

// The CPU time of this process's threads that draw the window in software (Mesa's llvmpipe workers and
// the scene graph's render thread): a machine with a graphics card spends it there instead.
double softwareRenderCpuMs() {
    double total = 0;
    for (const QString& task :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(task));
        if (!stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray line = stat.readAll();
        const QByteArray name =
            line.mid(line.indexOf('(') + 1, line.lastIndexOf(')') - line.indexOf('(') - 1);
        if (!name.startsWith("llvmpipe") && name != "QSGRenderThread") {
            continue;
        }
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        total +=
            (fields.value(11).toDouble() + fields.value(12).toDouble()) * 1000 / double(sysconf(_SC_CLK_TCK));
    }
    return total;
}

// The CPU time of this process's children (the core), from /proc.
double childrenCpuMs() {
    const QByteArray self = QByteArray::number(QCoreApplication::applicationPid());
    double total = 0;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!entry.front().isDigit() || !stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray line = stat.readAll();
        // After the command's closing parenthesis: state, ppid, ... utime (14th field), stime (15th).
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.value(1) == self) {
            total += (fields.value(11).toDouble() + fields.value(12).toDouble()) * 1000 /
                     double(sysconf(_SC_CLK_TCK));
        }
    }
    return total;
}

// Groups of a profile: a core without one reports GLOBAL alone.
bool profileGroupsShown() {
    const QList<Group> groups = appController().groups();
    return std::any_of(groups.begin(), groups.end(),
                       [](const Group& group) { return group.name != QStringLiteral("GLOBAL"); });
}

// A row of a group's members is in the window: a group page's rows are made in slices after the groups
// arrive.
bool memberRowShown(const QQuickItem* item) {
    if (item->objectName() == QLatin1String("proxyRow") && item->isVisible()) {
        return true;
    }
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(),
                       [](const QQuickItem* child) { return memberRowShown(child); });
}

// The child: the application as main() starts it, watched from its own main thread.
int runChild(int argc, char** argv) {
    shareHeapArenas();
    QApplication app(argc, argv);
    QApplication::setApplicationName(globalState().packageInfo.appName);
    QApplication::setOrganizationName(globalState().packageInfo.appName);
    QApplication::setQuitOnLastWindowClosed(false);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    chooseWindowDrawing();
    SingleInstanceLock lock;
    if (!lock.acquire(AppPath::instance().lockFilePath())) {
        return 1;
    }
    KitFonts::readDesktopFontsAhead();
    QElapsedTimer clock;
    clock.start();
    Application application;
    application.start();

    QQuickWindow* window = nullptr;
    qint64 initialisedAt = -1;
    double cpuAtInitialised = 0;
    double cpuAtGroups = 0;
    double renderAtInitialised = 0;
    double renderAtGroups = 0;
    double coreCpuAtGroups = 0;
    qint64 framedAt = -1;
    qint64 groupsAt = -1;
    qint64 groupsShownAt = -1;
    bool rowsMade = false;
    qint64 lastTick = 0;
    qint64 longestStall = 0;
    QTimer ping;
    ping.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ping, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        if (framedAt >= 0) {
            longestStall = std::max(longestStall, now - lastTick);
        }
        lastTick = now;
        if (initialisedAt < 0 && appController().isAttached()) {
            initialisedAt = now;
            cpuAtInitialised = processCpuMs();
            renderAtInitialised = softwareRenderCpuMs();
        }
        if (!window) {
            for (QWindow* candidate : QGuiApplication::topLevelWindows()) {
                if (auto* quick = qobject_cast<QQuickWindow*>(candidate); quick && quick->isVisible()) {
                    window = quick;
                    QObject::connect(
                        window, &QQuickWindow::frameSwapped, &ping,
                        [&] { framedAt = lastTick = clock.elapsed(); },
                        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
                }
            }
            return;
        }
        if (framedAt >= 0 && groupsAt < 0 && profileGroupsShown()) {
            groupsAt = now;
            cpuAtGroups = processCpuMs();
            renderAtGroups = softwareRenderCpuMs();
            coreCpuAtGroups = childrenCpuMs();
        }
        if (groupsAt >= 0 && !rowsMade && memberRowShown(window->contentItem())) {
            rowsMade = true;
            QObject::connect(
                window, &QQuickWindow::frameSwapped, &ping, [&] { groupsShownAt = clock.elapsed(); },
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
            window->update();
        }
        if (groupsShownAt >= 0 && now > groupsShownAt + kSettleMs) {
            ping.stop();
            std::printf("figures %lld %lld %lld %.1f %lld %.1f %.1f %.1f\n", static_cast<long long>(framedAt),
                        static_cast<long long>(groupsShownAt), static_cast<long long>(longestStall),
                        residentMiB(), static_cast<long long>(initialisedAt), cpuAtGroups - cpuAtInitialised,
                        coreCpuAtGroups, renderAtGroups - renderAtInitialised);
            std::fflush(stdout);
        }
    });
    ping.start(1);
    return QApplication::exec();
}

QString self() {
    return QCoreApplication::applicationFilePath();
}

struct Figures {
    double firstFrameMs = 0;
    double groupsMs = 0;
    double longestStallMs = 0;
    double residentMiB = 0;
    double initialisedMs = 0;
    double cpuToGroupsMs = 0;
    // The core's CPU time until the groups showed: its own share of the wait.
    double coreCpuMs = 0;
    // Of the application's CPU time from the initialised mark to the groups: drawing in software.
    double renderCpuMs = 0;
    double quitMs = 0;
};

void stopProcess(QProcess& process) {
    ::kill(pid_t(process.processId()), SIGTERM);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
}

// The stand-in panel with the demo data, its subscription serving the profile, and a session.
class Panel {
public:
    explicit Panel(const QByteArray& profile) {
        QFile demo(QStringLiteral(NELMO_SOURCE_DIR "/tools/standin-panel/scenarios/demo.json"));
        demo.open(QIODevice::ReadOnly);
        QJsonObject scenario = QJsonDocument::fromJson(demo.readAll()).object();
        QJsonObject subscription = scenario.value(QStringLiteral("subscription")).toObject();
        subscription.insert(QStringLiteral("profile"), QString::fromUtf8(profile));
        scenario.insert(QStringLiteral("subscription"), subscription);
        QFile file(m_dir.filePath(QStringLiteral("scenario.json")));
        file.open(QIODevice::WriteOnly);
        file.write(QJsonDocument(scenario).toJson(QJsonDocument::Compact));
        file.close();
        m_port = test::freePort();
        m_process.start(QStringLiteral(NELMO_BIN_DIR "/standin-panel"),
                        {QStringLiteral("--scenario"), file.fileName(), QStringLiteral("--port"),
                         QString::number(m_port)});
        QByteArray output;
        if (!spinUntil(
                [&] {
                    output += m_process.readAllStandardOutput();
                    return output.contains("stand-in panel at");
                },
                kLimitMs)) {
            std::fprintf(stderr, "the stand-in panel did not start\n");
            std::exit(1);
        }
    }
    ~Panel() { stopProcess(m_process); }

    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

    // The session token of the demo account; the benchmark ends when the panel gives none, since a start
    // without a session measures the sign-in page instead.
    QString signIn() const {
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(origin() + QStringLiteral("/passport/auth/login")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        const QJsonObject credentials{{QStringLiteral("email"), kDemoEmail},
                                      {QStringLiteral("password"), QStringLiteral("password123")}};
        QNetworkReply* reply =
            network.post(request, QJsonDocument(credentials).toJson(QJsonDocument::Compact));
        spinUntil([&] { return reply->isFinished(); }, kLimitMs);
        const QJsonObject data =
            QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("data")).toObject();
        reply->deleteLater();
        const QString token = data.value(QStringLiteral("auth_data")).toString();
        if (token.isEmpty()) {
            std::fprintf(stderr, "the stand-in panel gave no session: %s\n",
                         qPrintable(reply->errorString()));
            std::exit(1);
        }
        return token;
    }

private:
    QTemporaryDir m_dir;
    quint16 m_port = 0;
    QProcess m_process;
};

// The home of a first start again, with the sign-in typed in as soon as its page shows, and the core's
// record started afresh.
void prepareSignIn(const ProgramHome& home) {
    test::emptyFolder(home.dataPath());
    home.preferences().saveMigratedConfig(quietStartConfig());
    QFile::remove(home.path(QStringLiteral("record.jsonl")));
    QFile actions(home.path(QStringLiteral("actions.txt")));
    actions.open(QIODevice::WriteOnly | QIODevice::Truncate);
    actions.write("type EditableText:Email address\tdemo@example.com\n"
                  "type EditableText:Password\tpassword123\n"
                  "press Button:Sign in\n");
}

// The home's environment for a run against the panel at `panelOrigin`, driven by the actions file and
// with the stand-in core's record.
QProcessEnvironment panelEnvironment(const ProgramHome& home, const QString& panelOrigin) {
    QProcessEnvironment environment = home.environment();
    environment.insert(QStringLiteral("NELMO_PANEL_BASES"), panelOrigin);
    // The session token stays in the preferences file: no keyring is asked.
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.insert(QStringLiteral("NELMO_ACCESSIBLE_ACTIONS"), home.path(QStringLiteral("actions.txt")));
    environment.insert(QStringLiteral("NELMO_STANDIN_RECORD"), home.path(QStringLiteral("record.jsonl")));
    return environment;
}

Figures startAndQuit(const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QByteArray output;
    process.start(self(), {QStringLiteral("--child")});
    process.waitForStarted();
    Figures figures;
    // Blocking reads: a spinning wait would take a processor from the measured program.
    const auto hasFigures = [&] {
        const qsizetype at = output.indexOf("figures ");
        return at >= 0 && output.indexOf('\n', at) >= 0;
    };
    QElapsedTimer waiting;
    waiting.start();
    while (!hasFigures() && waiting.elapsed() < kLimitMs && process.state() == QProcess::Running) {
        process.waitForReadyRead(1000);
        output += process.readAllStandardOutput();
    }
    if (!hasFigures()) {
        std::fprintf(stderr, "the application did not show its groups in time:\n%s\n", output.constData());
        std::exit(1);
    }
    const QByteArray line = output.mid(output.indexOf("figures ")).split('\n').first();
    const QList<QByteArray> values = line.split(' ');
    figures.firstFrameMs = values.value(1).toDouble();
    figures.groupsMs = values.value(2).toDouble();
    figures.longestStallMs = values.value(3).toDouble();
    figures.residentMiB = values.value(4).toDouble();
    figures.initialisedMs = values.value(5).toDouble();
    figures.cpuToGroupsMs = values.value(6).toDouble();
    figures.coreCpuMs = values.value(7).toDouble();
    figures.renderCpuMs = values.value(8).toDouble();
    QElapsedTimer quitting;
    quitting.start();
    ::kill(pid_t(process.processId()), SIGTERM);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    figures.quitMs = double(quitting.nsecsElapsed()) / 1e6;
    return figures;
}

double bareResidentMiB() {
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    // Drawn as the program draws on this machine.
    if (windowDrawingFor(environment, QStringLiteral("/dev/dri")) == WindowDrawing::Software) {
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(NELMO_BIN_DIR "/bare_quick_window"), {});
    QByteArray output;
    spinUntil(
        [&] {
            output += process.readAllStandardOutput();
            return output.contains("first frame");
        },
        kLimitMs);
    spinUntil([] { return false; }, int(kSettleMs));
    const double resident = residentMiB(QString::number(process.processId()));
    stopProcess(process);
    return resident;
}

void BM_StartWithSessionAndBigProfile(benchmark::State& state) {
    const QByteArray profile = QByteArray::fromStdString(
        generatedProfileYaml({QStringLiteral("--proxies"), QStringLiteral("5000"), QStringLiteral("--groups"),
                              QStringLiteral("100"), QStringLiteral("--rules"), QStringLiteral("200000")}));
    const Panel panel(profile);
    const ProgramHome home(profile, panel.origin() + QStringLiteral("/sub?token=") + kDemoSubscriptionToken,
                           panel.signIn());
    const QProcessEnvironment environment = panelEnvironment(home, panel.origin());
    // The first start copies the geo data; it is not counted.
    startAndQuit(environment);
    std::vector<Figures> runs;
    double bare = 0;
    for (auto _ : state) {
        bare += bareResidentMiB();
        runs.push_back(startAndQuit(environment));
        state.SetIterationTime(runs.back().groupsMs / 1000);
    }
    Figures sum;
    double longest = 0;
    double slowestQuit = 0;
    for (const Figures& run : runs) {
        sum.firstFrameMs += run.firstFrameMs;
        sum.groupsMs += run.groupsMs;
        sum.residentMiB += run.residentMiB;
        sum.coreCpuMs += run.coreCpuMs;
        longest = std::max(longest, run.longestStallMs);
        slowestQuit = std::max(slowestQuit, run.quitMs);
    }
    const double n = double(runs.size());
    state.counters["first_frame_ms"] = sum.firstFrameMs / n;
    state.counters["groups_shown_ms"] = sum.groupsMs / n;
    state.counters["core_cpu_ms"] = sum.coreCpuMs / n;
    state.counters["groups_less_core_ms"] = (sum.groupsMs - sum.coreCpuMs) / n;
    state.counters["longest_stall_ms"] = longest;
    state.counters["resident_MiB"] = sum.residentMiB / n;
    state.counters["bare_resident_MiB"] = bare / n;
    state.counters["resident_vs_bare"] = sum.residentMiB / bare;
    state.counters["slowest_quit_ms"] = slowestQuit;
    state.SetLabel("goals: groups_less_core <= 1500 ms, longest_stall <= 16 ms, "
                   "resident_vs_bare <= 1.3, slowest_quit <= 500 ms");
}

// How many set-ups the core's record holds: all of them, and those that loaded a profile. A start with no
// profile yet sets the core up once with an empty configuration so that it runs; the sign-in's profile
// should then be set up once.
struct RecordedSetups {
    int all = 0;
    int ofProfile = 0;
};

RecordedSetups recordedSetups(const QString& record) {
    QFile file(record);
    RecordedSetups setups;
    if (!file.open(QIODevice::ReadOnly)) {
        return setups;
    }
    for (const QByteArray& line : file.readAll().split('\n')) {
        setups.all += line.contains("\"method\":\"setupConfig\"") ? 1 : 0;
        setups.ofProfile += line.startsWith("{\"loadedConfig\":") && line != "{\"loadedConfig\":{}}" ? 1 : 0;
    }
    return setups;
}

void BM_SignInWith10MBSubscription(benchmark::State& state) {
    const QByteArray profile = QByteArray::fromStdString(
        generatedProfileYaml({QStringLiteral("--proxies"), QStringLiteral("5000"), QStringLiteral("--groups"),
                              QStringLiteral("100"), QStringLiteral("--rules"), QStringLiteral("235000")}));
    const Panel panel(profile);
    const ProgramHome home(std::nullopt);
    const QProcessEnvironment environment = panelEnvironment(home, panel.origin());
    prepareSignIn(home);
    startAndQuit(environment);
    std::vector<Figures> runs;
    RecordedSetups mostSetups;
    for (auto _ : state) {
        prepareSignIn(home);
        runs.push_back(startAndQuit(environment));
        const RecordedSetups setups = recordedSetups(home.path(QStringLiteral("record.jsonl")));
        mostSetups.all = std::max(mostSetups.all, setups.all);
        mostSetups.ofProfile = std::max(mostSetups.ofProfile, setups.ofProfile);
        state.SetIterationTime((runs.back().groupsMs - runs.back().initialisedMs) / 1000);
    }
    double wall = 0;
    double cpu = 0;
    for (const Figures& run : runs) {
        wall += run.groupsMs - run.initialisedMs;
        cpu += run.cpuToGroupsMs;
    }
    const double n = double(runs.size());
    state.counters["subscription_MB"] = double(profile.size()) / 1e6;
    state.counters["sign_in_to_groups_ms"] = wall / n;
    state.counters["application_cpu_ms"] = cpu / n;
    double core = 0;
    double render = 0;
    for (const Figures& run : runs) {
        core += run.coreCpuMs;
        render += run.renderCpuMs;
    }
    state.counters["core_cpu_ms"] = core / n;
    state.counters["application_cpu_less_software_drawing_ms"] = (cpu - render) / n;
    state.counters["most_setups"] = mostSetups.all;
    state.counters["most_profile_setups"] = mostSetups.ofProfile;
    state.SetLabel("goals: application_cpu_less_software_drawing <= 2000 ms, most_profile_setups == 1");
}

} // namespace

BENCHMARK(BM_SignInWith10MBSubscription)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StartWithSessionAndBigProfile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0) {
        return runChild(argc, argv);
    }
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
