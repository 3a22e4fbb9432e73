// The CPU time of a press in the window, its repaint included: after a
// request of 12 V to 5 V in the series named, presses of the two stepping
// buttons (Button3, Button2) alternate, each followed by a repaint of the whole window done at
// once and the events it leaves; the process's CPU time per press, each run's
// mean over its presses, the median and the fastest of the runs.
//   press_bench [SERIES] [presses] [runs]    defaults: E24 200 21
// Run it as on a desktop: under an X server, with a session bus.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "calc/series.h"
#include "forms/Unit1.h"
#include "test_application.h"

namespace {

double CpuMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<vantimo::Series> series = argc > 1 ? vantimo::SeriesNamed(argv[1])
                                                           : std::optional(vantimo::Series::E24);
    const int presses = argc > 2 ? std::atoi(argv[2]) : 200;
    const int runs = argc > 3 ? std::atoi(argv[3]) : 21;
    if (argc > 4 || !series || presses < 1 || runs < 1) {
        std::fprintf(stderr, "usage: %s [SERIES] [presses] [runs]\n", argv[0]);
        return 2;
    }
    // The window as at a first start, whatever the user chose.
    const vantimo::test::TestApplication app(argc, argv);
    vantimo::TForm1 form;
    if (!vantimo::test::ShowTableOf12To5(form, *series))
        return 1;
    QApplication::processEvents();
    QPushButton* const up = form.findChild<QPushButton*>(QStringLiteral("Button3"));
    QPushButton* const down = form.findChild<QPushButton*>(QStringLiteral("Button2"));
    if (!up || !down || !up->isEnabled() || !down->isEnabled()) {
        std::fputs("press_bench: the stepping buttons are not enabled\n", stderr);
        return 1;
    }

    const auto press = [&](int i) {
        QTest::mouseClick(i % 2 == 0 ? up : down, Qt::LeftButton);
        form.repaint();
        QApplication::processEvents();
    };
    for (int i = 0; i < 20; ++i)  // warm-up
        press(i);
    std::vector<double> perPress;
    for (int run = 0; run < runs; ++run) {
        const double began = CpuMicroseconds();
        for (int i = 0; i < presses; ++i)
            press(i);
        perPress.push_back((CpuMicroseconds() - began) / presses);
    }
    std::sort(perPress.begin(), perPress.end());
    std::printf("%s press with repaint, CPU time, %d runs of %d presses (%s): median %.1f us, min %.1f us\n",
                argv[1] ? argv[1] : "E24", runs, presses, qPrintable(QGuiApplication::platformName()),
                perPress[perPress.size() / 2], perPress.front());
    return 0;
}
