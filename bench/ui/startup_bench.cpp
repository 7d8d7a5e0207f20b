// Launches the desktop application again and again and prints where the time to its first frame
// goes: before main (loading and linking the libraries), creating the application object, building
// and showing the window, the event loop up to the first paint, and that first frame. Each run
// starts in fresh, empty preference and data folders against a virtual keyboard.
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

#ifndef RUZEDOR_TOOL_PATH
#error "RUZEDOR_TOOL_PATH names the desktop application to launch"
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
    std::map<QString, double> probe; // milliseconds after main, as the application printed them
};

bool launchOnce(bool useX11, Run& run) {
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
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.setProcessChannelMode(QProcess::SeparateChannels);
    const double cpuBefore = childCpuMs();
    QElapsedTimer clock;
    clock.start();
    tool.start(QStringLiteral(RUZEDOR_TOOL_PATH),
               {QStringLiteral("--virtual-keyboard"), home.filePath(QStringLiteral("keyboard.json"))});
    QByteArray output;
    while (!output.contains('\n')) {
        if (!tool.waitForReadyRead(10000)) {
            std::fprintf(stderr, "no start-up report: %s\n%s\n", qPrintable(tool.errorString()),
                         tool.readAllStandardError().constData());
            tool.kill();
            tool.waitForFinished();
            return false;
        }
        output += tool.readAllStandardOutput();
    }
    run.launchToPaintMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    tool.waitForFinished(10000);
    run.cpuMs = childCpuMs() - cpuBefore;
    static const QRegularExpression field(QStringLiteral("([a-z-]+)-ms=([0-9.]+)"));
    for (auto match = field.globalMatch(QString::fromUtf8(output)); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        run.probe[m.captured(1)] = m.captured(2).toDouble();
    }
    return run.probe.count(QStringLiteral("painted")) == 1;
}

void printRow(const char* step, std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::printf("%-34s %8.1f %8.1f %8.1f\n", step, values[values.size() / 2], values.front(), values.back());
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
    Run warmUp;
    if (!launchOnce(useX11, warmUp)) {
        return 1;
    }
    std::vector<Run> results(static_cast<std::size_t>(runs));
    for (Run& run : results) {
        if (!launchOnce(useX11, run)) {
            return 1;
        }
    }
    auto column = [&](auto value) {
        std::vector<double> values;
        for (const Run& run : results) {
            values.push_back(value(run));
        }
        return values;
    };
    auto probe = [](const Run& run, const char* name) { return run.probe.at(QString::fromLatin1(name)); };
    std::printf("start-up, %d launches (%s), milliseconds\n", runs, useX11 ? "X11" : "offscreen");
    std::printf("%-34s %8s %8s %8s\n", "step", "median", "min", "max");
    printRow("before main (libraries)",
             column([&](const Run& r) { return r.launchToPaintMs - probe(r, "painted"); }));
    printRow("application object", column([&](const Run& r) { return probe(r, "application"); }));
    printRow("window built and shown",
             column([&](const Run& r) { return probe(r, "window") - probe(r, "application"); }));
    printRow("event loop to first paint",
             column([&](const Run& r) { return probe(r, "first-paint") - probe(r, "window"); }));
    printRow("first frame",
             column([&](const Run& r) { return probe(r, "painted") - probe(r, "first-paint"); }));
    printRow("launch to first frame", column([](const Run& r) { return r.launchToPaintMs; }));
    printRow("processor time, launch to exit", column([](const Run& r) { return r.cpuMs; }));
    return 0;
}
