// An application library for tests and benchmarks of the program. It shows a page and prints on standard
// output, each once the paint that shows it is done:
//   "quillory-probe: shown"                the window's first paint, whatever it shows;
//   "quillory-probe: sign-in shown"        the sign-in page's e-mail and password fields;
//   "quillory-probe: class summary shown"  the shell's left sidebar and the class summary holding a roster;
// each content marker is followed by "quillory-probe: peak memory <KiB>". By its environment:
//   QUILLORY_PROBE_ARGUMENTS_FILE    writes the arguments it was started with there, one per line;
//   QUILLORY_PROBE_CLOSE_WHEN_SHOWN  closes the window through the window manager once it is shown;
//   QUILLORY_PROBE_CLOSE_AFTER       closes it once the marker named there ("sign-in", "class summary") is
//   out; QUILLORY_PROBE_DELEGATE          runs that application library (the real one) inside the page.
#include "platform/engine/app_entry.h"
#include "platform/plugins/clients/window_manager_client.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QVBoxLayout>

#include <sys/resource.h>

#include <cstdio>
#include <functional>

namespace {

using quillory::engine::AppContext;

void print(const QByteArray& line) {
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The process's peak resident memory so far, in KiB.
long peakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Work posted from inside a paint, to run as soon as the frame is finished: ahead of anything the program
// queued during the same paint (work it keeps for after its first frame), which the frame does not wait for.
class AfterFrame final : public QEvent {
public:
    explicit AfterFrame(std::function<void()> work) : QEvent(QEvent::User), work_(std::move(work)) {}
    void run() const { work_(); }

private:
    std::function<void()> work_;
};

// Watches every paint of the program for the frames the markers name.
class ShownWatcher final : public QObject {
public:
    ShownWatcher(AppContext& context, QWidget& window, bool closeWhenShown, QString closeAfter)
        : QObject(context.rootView()),
          context_(context),
          window_(window),
          closeWhenShown_(closeWhenShown),
          closeAfter_(std::move(closeAfter)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            notePaint(static_cast<QWidget*>(watched));
        return false;
    }

    void customEvent(QEvent* event) override {
        if (event->type() == QEvent::User)
            static_cast<AfterFrame*>(event)->run();
    }

private:
    void afterFrame(std::function<void()> work) {
        QCoreApplication::postEvent(this, new AfterFrame(std::move(work)), Qt::HighEventPriority);
    }

    void notePaint(QWidget* widget) {
        if (widget->window() == &window_ && !shown_) {
            shown_ = true;
            afterFrame([this] { report("shown", closeWhenShown_); });
        }
        if (const auto* line = qobject_cast<QLineEdit*>(widget))
            paintedFields_.insert(line->accessibleName());
        if (widget->inherits("quillory::LeftSidebar"))
            leftSidebarPainted_ = true;
        static const QRegularExpression rosterTile(QStringLiteral("^총원 [1-9][0-9]*명$"));
        if (rosterTile.match(widget->accessibleName()).hasMatch())
            summaryPainted_ = true;
        if (!signInShown_ && paintedFields_.contains(QStringLiteral("이메일")) &&
            paintedFields_.contains(QStringLiteral("비밀번호"))) {
            signInShown_ = true;
            afterFrame([this] { reportContent("sign-in"); });
        }
        if (!summaryShown_ && leftSidebarPainted_ && summaryPainted_) {
            summaryShown_ = true;
            afterFrame([this] { reportContent("class summary"); });
        }
    }

    void reportContent(const QString& what) {
        report(what + QStringLiteral(" shown"), false);
        print("quillory-probe: peak memory " + QByteArray::number(peakMemoryKiB()));
        if (what == closeAfter_)
            close();
    }

    void report(const QString& what, bool thenClose) {
        print("quillory-probe: " + what.toUtf8());
        if (thenClose)
            close();
    }

    void close() { quillory::plugins::WindowManagerClient(context_.messenger()).close(); }

    AppContext& context_;
    QWidget& window_;
    bool closeWhenShown_;
    QString closeAfter_;
    bool shown_ = false;
    bool signInShown_ = false;
    bool summaryShown_ = false;
    bool leftSidebarPainted_ = false;
    bool summaryPainted_ = false;
    QSet<QString> paintedFields_;
};

void writeArguments(const AppContext& context, const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(context.arguments().join(QLatin1Char('\n')).toUtf8());
}

// The real application library, when the probe runs one, loads with the probe and as the engine loads its
// application, so that a start times the same loading at the same place as the program's.
struct DelegateLoadedWithProbe {
    DelegateLoadedWithProbe() {
        const QString path = qEnvironmentVariable("QUILLORY_PROBE_DELEGATE");
        if (path.isEmpty())
            return;
        QLibrary library(path);
        library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        library.load();
    }
} const delegateLoadedWithProbe;

int runDelegate(AppContext* context, const QString& path) {
    QLibrary library(path);
    auto entry =
        reinterpret_cast<quillory::engine::AppEntry>(library.resolve(quillory::engine::kAppEntrySymbol));
    if (!entry) {
        std::fprintf(stderr, "quillory-probe: cannot run %s\n", qPrintable(path));
        return 1;
    }
    return entry(context);
}

}  // namespace

extern "C" Q_DECL_EXPORT int quillory_app_main(AppContext* context) {
    QWidget* root = context->rootView();
    new ShownWatcher(*context, *root->window(), qEnvironmentVariableIsSet("QUILLORY_PROBE_CLOSE_WHEN_SHOWN"),
                     qEnvironmentVariable("QUILLORY_PROBE_CLOSE_AFTER"));
    const QString argumentsFile = qEnvironmentVariable("QUILLORY_PROBE_ARGUMENTS_FILE");
    if (!argumentsFile.isEmpty())
        writeArguments(*context, argumentsFile);

    const QString delegate = qEnvironmentVariable("QUILLORY_PROBE_DELEGATE");
    if (!delegate.isEmpty())
        return runDelegate(context, delegate);
    auto* layout = new QVBoxLayout(root);
    layout->addWidget(new QLabel(QStringLiteral("probe"), root));
    context->scheduleFrame();
    return 0;
}
