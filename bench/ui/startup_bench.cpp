// Launches the desktop application and a bare Qt window of the same size in turn, again and again,
// and prints where the application's time to its first frame goes (before main: loading and
// linking the libraries; creating the application object; building and showing the window; the
// event loop up to the first paint; that first frame), then the application against the bare
// window: launch to first frame, processor time and peak memory, with their ratios. Each run starts
// in fresh, empty preference and data folders, the application against a virtual keyboard. The
// two alternate (and swap who goes first every pair), so a machine that gets busier or quieter
// meanwhile weighs on both alike.
//
// usage: startup_bench [RUNS] [--x11]
//   offscreen by default; --x11 uses the DISPLAY of the caller (a real X server and window manager).
#include <algorithm>
#include <cstdio>
#include <map>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <vector>

#if !defined(RUZEDOR_TOOL_PATH) || !defined(RUZEDOR_BARE_WINDOW_PATH)
#error "RUZEDOR_TOOL_PATH and RUZEDOR_BARE_WINDOW_PATH name the programs to launch"
#endif

namespace {

// Processor time of all finished children: on a busy machine the wall clock also counts waiting
// for a core, this does not.
double childCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

struct Run {
    double launchToPaintMs = 0;
    double cpuMs = 0;                // the whole run, from launch to exit
    std::map<QString, double> probe; // as the program printed them: milliseconds after main, peak KiB
};

bool launchOnce(const QString& program, const QStringList& arguments, bool useX11, Run& run) {
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    environment.insert(QStringLiteral("RUZEDOR_STARTUP_PROBE"), QStringLiteral("1"));
    if (!useX11) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    QStringList withHome = arguments;
    withHome.replaceInStrings(QStringLiteral("$HOME"), home.path());
    const double cpuBefore = childCpuMs();
    QElapsedTimer clock;
    clock.start();
    child.start(program, withHome);
    QByteArray output;
    while (!output.contains('\n')) {
        if (!child.waitForReadyRead(10000)) {
            std::fprintf(stderr, "no start-up report from %s: %s\n%s\n", qPrintable(program),
                         qPrintable(child.errorString()), child.readAllStandardError().constData());
            child.kill();
            child.waitForFinished();
            return false;
        }
        output += child.readAllStandardOutput();
    }
    run.launchToPaintMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    child.waitForFinished(10000);
    run.cpuMs = childCpuMs() - cpuBefore;
    static const QRegularExpression field(QStringLiteral("([a-z-]+)-(?:ms|kb)=([0-9.]+)"));
    for (auto match = field.globalMatch(QString::fromUtf8(output)); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        run.probe[m.captured(1)] = m.captured(2).toDouble();
    }
    return run.probe.count(QStringLiteral("painted")) == 1 && run.probe.count(QStringLiteral("peak")) == 1;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

template <typename Value> std::vector<double> column(const std::vector<Run>& runs, Value value) {
    std::vector<double> values;
    for (const Run& run : runs) {
        values.push_back(value(run));
    }
    return values;
}

double probe(const Run& run, const char* name) {
    return run.probe.at(QString::fromLatin1(name));
}

// One step of the way to the first frame: the application's median, least and most, and the bare
// window's median for the same step.
template <typename Step>
void printStep(const char* name, const std::vector<Run>& app, const std::vector<Run>& bare, Step step) {
    const std::vector<double> values = column(app, step);
    std::printf("%-34s %8.1f %8.1f %8.1f %8.1f\n", name, median(values),
                *std::min_element(values.begin(), values.end()),
                *std::max_element(values.begin(), values.end()), median(column(bare, step)));
}

void printSteps(const std::vector<Run>& app, const std::vector<Run>& bare) {
    std::printf("%-34s %8s %8s %8s %8s\n", "step (ms)", "app", "app min", "app max", "bare");
    printStep("before main (libraries)", app, bare,
              [](const Run& r) { return r.launchToPaintMs - probe(r, "painted"); });
    printStep("application object", app, bare, [](const Run& r) { return probe(r, "application"); });
    printStep("window built and shown", app, bare,
              [](const Run& r) { return probe(r, "window") - probe(r, "application"); });
    printStep("event loop to first paint", app, bare,
              [](const Run& r) { return probe(r, "first-paint") - probe(r, "window"); });
    printStep("first frame", app, bare,
              [](const Run& r) { return probe(r, "painted") - probe(r, "first-paint"); });
}

// The medians of both programs, the ratio of those medians and the median of the pairs' own ratios.
template <typename Value>
void printComparison(const char* what, const std::vector<Run>& app, const std::vector<Run>& bare,
                     Value value) {
    std::vector<double> pairRatios;
    for (std::size_t i = 0; i < app.size(); ++i) {
        pairRatios.push_back(value(app[i]) / value(bare[i]));
    }
    const double appMedian = median(column(app, value));
    const double bareMedian = median(column(bare, value));
    std::printf("%-34s %8.1f %8.1f %7.2fx %7.2fx\n", what, appMedian, bareMedian, appMedian / bareMedian,
                median(pairRatios));
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const bool useX11 = arguments.contains(QStringLiteral("--x11"));
    int runs = 10;
    for (const QString& argument : arguments.mid(1)) {
        if (argument.toInt() > 0) {
            runs = argument.toInt();
        }
    }
    auto launchApp = [useX11](Run& run) {
        return launchOnce(QStringLiteral(RUZEDOR_TOOL_PATH),
                          {QStringLiteral("--virtual-keyboard"), QStringLiteral("$HOME/keyboard.json")},
                          useX11, run);
    };
    auto launchBare = [useX11](Run& run) {
        return launchOnce(QStringLiteral(RUZEDOR_BARE_WINDOW_PATH), {}, useX11, run);
    };
    Run warmUp;
    if (!launchApp(warmUp) || !launchBare(warmUp)) {
        return 1;
    }
    std::vector<Run> app(static_cast<std::size_t>(runs));
    std::vector<Run> bare(static_cast<std::size_t>(runs));
    for (std::size_t i = 0; i < app.size(); ++i) {
        const bool launched =
            i % 2 == 0 ? launchApp(app[i]) && launchBare(bare[i]) : launchBare(bare[i]) && launchApp(app[i]);
        if (!launched) {
            return 1;
        }
    }
    std::printf("start-up, %d launches of each (%s)\n", runs, useX11 ? "X11" : "offscreen");
    printSteps(app, bare);
    std::printf("\n%-34s %8s %8s %8s %8s\n", "medians", "app", "bare", "ratio", "paired");
    printComparison("launch to first frame (ms)", app, bare, [](const Run& r) { return r.launchToPaintMs; });
    printComparison("processor time, launch to exit (ms)", app, bare, [](const Run& r) { return r.cpuMs; });
    printComparison("peak memory (MiB)", app, bare, [](const Run& r) { return probe(r, "peak") / 1024; });
    return 0;
}
