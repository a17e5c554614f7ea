// SPDX-License-Identifier: GPL-3.0-or-later
//
// The designed outer size against a window manager's frame, replayed as the
// toolkit reports it under openbox: the window's state, its size and its
// frame, each learned at its own moment.
#include <QtTest>

#include "quietplatform.h"

#include <QWidget>

#include "window/outersize.h"

namespace {

const QSize Outer(636, 435);
const QSize MinimumOuter(636, 300);
// openbox's frame around a normal window, and around a maximised one.
const QMargins Normal(1, 20, 1, 5);
const QMargins Maximised(0, 19, 0, 0);
const QSize Screen(1280, 1005);

// The frame is what the test says it is.
class TScriptedOuterSize : public TOuterSize {
public:
    using TOuterSize::TOuterSize;
    QMargins Margins;

protected:
    QMargins CurrentMargins() const override { return Margins; }
};

// One report: "normal" or "max", the size the window has ("designed" for
// the designed client size, "screen", or "WxH"), and the frame the toolkit
// tells ("normal" or "max").
struct TStep {
    Qt::WindowState State;
    QSize Size;
    QMargins Margins;
};

std::vector<TStep> Script(const QString &text)
{
    std::vector<TStep> steps;
    for (const QString &line : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList word = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        TStep step;
        step.State = word[0] == QLatin1String("max") ? Qt::WindowMaximized : Qt::WindowNoState;
        if (word[1] == QLatin1String("designed"))
            step.Size = Outer.shrunkBy(Normal);
        else if (word[1] == QLatin1String("screen"))
            step.Size = Screen;
        else
            step.Size = QSize(word[1].section('x', 0, 0).toInt(), word[1].section('x', 1, 1).toInt());
        step.Margins = word[2] == QLatin1String("max") ? Maximised : Normal;
        steps.push_back(step);
    }
    return steps;
}

} // namespace

class TestOuterSize : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietOffscreenWarnings(); }

    // Maximise and restore, in the orders the toolkit has been seen to tell
    // them: whatever the order, the window comes back at its designed size,
    // and its smallest size is that of the normal frame.
    void maximiseAndRestore_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("frame told in time")
            << "max screen max; max screen max; normal screen normal; normal designed normal";
        QTest::newRow("the maximised frame told as the state comes back")
            << "max screen max; normal screen max; normal designed normal";
        QTest::newRow("the maximised frame still told at the normal size")
            << "max screen max; normal screen max; normal designed max; normal designed normal";
        QTest::newRow("the normal frame told throughout")
            << "max screen normal; normal screen normal; normal designed normal";
        QTest::newRow("three cycles, the frame late in the second")
            << "max screen max; normal designed normal; max screen max; normal screen max; normal designed max;"
               "normal designed normal; max screen normal; normal designed normal";
    }
    void maximiseAndRestore()
    {
        QFETCH(QString, script);
        QWidget window;
        auto *outer = new TScriptedOuterSize(&window, Outer, MinimumOuter);
        // The frame becomes known after the first showing.
        outer->Margins = Normal;
        QMoveEvent shown(QPoint(10, 10), QPoint());
        QCoreApplication::sendEvent(&window, &shown);
        QCOMPARE(window.size(), Outer.shrunkBy(Normal));

        for (const TStep &step : Script(script)) {
            // Resizing a window that was never shown ends its maximised state.
            window.resize(step.Size); // as far as the smallest size allows, as the toolkit does
            window.setWindowState(step.State);
            outer->Margins = step.Margins;
            QResizeEvent resized(window.size(), QSize());
            QCoreApplication::sendEvent(&window, &resized);
        }
        QCOMPARE(window.size(), Outer.shrunkBy(Normal));
        QCOMPARE(window.minimumSize(), MinimumOuter.shrunkBy(Normal));
    }

    // A new normal frame still sets the size of a window not resized by the
    // user, and only the smallest size of one that was.
    void newNormalFrame_data()
    {
        QTest::addColumn<bool>("userSized");
        QTest::newRow("designed size") << false;
        QTest::newRow("sized by the user") << true;
    }
    void newNormalFrame()
    {
        QFETCH(bool, userSized);
        QWidget window;
        auto *outer = new TScriptedOuterSize(&window, Outer, MinimumOuter);
        outer->Margins = Normal;
        QMoveEvent shown(QPoint(10, 10), QPoint());
        QCoreApplication::sendEvent(&window, &shown);
        // Maximised once, so that a frame seen then is not mistaken later.
        window.resize(Screen);
        window.setWindowState(Qt::WindowMaximized);
        outer->Margins = Maximised;
        QResizeEvent zoomed(window.size(), QSize());
        QCoreApplication::sendEvent(&window, &zoomed);
        window.resize(userSized ? QSize(800, 500) : Outer.shrunkBy(Normal));
        window.setWindowState(Qt::WindowNoState);
        outer->Margins = Normal;
        QResizeEvent restored(window.size(), QSize());
        QCoreApplication::sendEvent(&window, &restored);

        const QMargins thicker(4, 24, 4, 4);
        outer->Margins = thicker;
        QMoveEvent moved(QPoint(20, 20), QPoint(10, 10));
        QCoreApplication::sendEvent(&window, &moved);
        QCOMPARE(window.size(), userSized ? QSize(800, 500) : Outer.shrunkBy(thicker));
        QCOMPARE(window.minimumSize(), MinimumOuter.shrunkBy(thicker));
    }
};

QTEST_MAIN(TestOuterSize)
#include "tst_outersize.moc"
