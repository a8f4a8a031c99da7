// The window's page field txthtmlinfo against a bare QPlainTextEdit of the same size, font and
// wrapping: the page of a worst-case search, about 3 MB and nearly all one line, put into the
// field, laid out as far as it shows, and read back.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QTextOption>
#include <QWidget>
#include <fstream>
#include <stdexcept>
#include <string>

#include "app/WindowLook.h"
#include "app/frmClient.h"
#include "commands/InMemoryWindow.h"
#include "commands/SearchCommand.h"

namespace {

// The most items a kill log can hold.
constexpr int kRows = 32767;

void WriteFile(const QString& path, const std::string& bytes) {
    std::ofstream out(path.toStdString(), std::ios::binary);
    out << bytes;
    if (!out) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

/// The page of a search over a log of 32,767 records with as many type texts, each of which
/// gives a row of its own, all on the line of the page's marker.
const std::string& WorstCasePage() {
    static const std::string page = [] {
        QTemporaryDir folder;
        std::string log;
        for (int i = 0; i < kRows; ++i) {
            log += "7/3/7/t" + std::to_string(i) + "\r\n";
        }
        WriteFile(folder.filePath(QStringLiteral("log.txt")), log);
        WriteFile(folder.filePath(QStringLiteral("row.html")),
                  "<tr><td>%1</td><td class=n>%2</td><td class=n>%3</td>"
                  "<td class=n>%4</td></tr>\r\n");
        zrk::InMemoryWindow window;
        window.setText(zrk::TextField::txtfile,
                       folder.filePath(QStringLiteral("log.txt")).toStdString());
        window.setText(zrk::TextField::txthtml1,
                       folder.filePath(QStringLiteral("row.html")).toStdString());
        if (!zrk::cmdsearch_Click(window, {.saveSettings = false}).completed()) {
            throw std::runtime_error("the worst-case search failed");
        }
        return window.text(zrk::TextField::txthtmlinfo);
    }();
    return page;
}

void ReportPage(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(WorstCasePage().size()));
    state.counters["page_MB"] = static_cast<double>(WorstCasePage().size()) / 1e6;
}

void BM_WindowPageField(benchmark::State& state) {
    const std::string& page = WorstCasePage();
    zrk::frmClient window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was never shown");
        return;
    }
    auto* field = window.findChild<QPlainTextEdit*>(QStringLiteral("txthtmlinfo"));
    for (auto _ : state) {
        window.setText(zrk::TextField::txthtmlinfo, page);
        field->repaint();
        std::string back = window.text(zrk::TextField::txthtmlinfo);
        benchmark::DoNotOptimize(back);
        if (back != page) {
            state.SkipWithError("the page did not read back as it was set");
            return;
        }
    }
    ReportPage(state);
}

void BM_BarePlainTextEdit(benchmark::State& state) {
    const std::string& page = WorstCasePage();
    zrk::frmClient window;
    const auto* field = window.findChild<QPlainTextEdit*>(QStringLiteral("txthtmlinfo"));
    // As in the window: the text edit at the field's place and size, and the focus in another
    // field, since a text edit with the focus does more work for its cursor.
    QWidget bare;
    bare.resize(window.size());
    QLineEdit focus(&bare);
    QPlainTextEdit edit(&bare);
    edit.setGeometry(field->geometry());
    edit.setFont(zrk::ControlFont());
    edit.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    bare.show();
    focus.setFocus();
    if (!QTest::qWaitForWindowExposed(&bare)) {
        state.SkipWithError("the text edit was never shown");
        return;
    }
    for (auto _ : state) {
        edit.setPlainText(QString::fromUtf8(page.data(), static_cast<qsizetype>(page.size())));
        edit.repaint();
        const QByteArray back = edit.toPlainText().toUtf8();
        std::string text(back.constData(), static_cast<std::size_t>(back.size()));
        benchmark::DoNotOptimize(text);
    }
    ReportPage(state);
}

BENCHMARK(BM_WindowPageField)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BarePlainTextEdit)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
