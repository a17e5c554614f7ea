// SPDX-License-Identifier: GPL-3.0-or-later
// The settings rules applied to whatever the user types.
#include <QtTest>

#include "puzzle/settings.h"

// Checks how typed text becomes game settings, from the bare conversion to an integer up to the
// command that changes a setting. Qt Test runs each private slot, and a slot with a matching _data
// slot once per row of that table. The tables pin exact results for chosen inputs, while the last
// test sweeps combinations of pegs and texts for one invariant. Each case builds its own settings
// object, so no case depends on another or on the order of running.
class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void strToInt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("converts");
        QTest::addColumn<int>("value");
        QTest::newRow("digits") << "42" << true << 42;
        QTest::newRow("signs") << "-5" << true << -5;
        QTest::newRow("plus") << "+7" << true << 7;
        QTest::newRow("blanks around") << "  3 " << true << 3;
        QTest::newRow("int max") << "2147483647" << true << 2147483647;
        // 2147483648 does not fit in an int, so the literal is written as long long and cast back;
        // the streamed value must have the column's exact type, int.
        QTest::newRow("int min") << "-2147483648" << true << int(-2147483648LL);
        // In rows that do not convert, the 0 is only a filler for the column: strToInt() never
        // compares it.
        QTest::newRow("past int max") << "2147483648" << false << 0;
        QTest::newRow("huge") << "99999999999" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("sign alone") << "-" << false << 0;
        QTest::newRow("letters") << "abc" << false << 0;
        QTest::newRow("trailing letters") << "3x" << false << 0;
        QTest::newRow("inner blank") << "1 2" << false << 0;
        // Digits outside ASCII are refused, even though Unicode classes them as decimal digits.
        QTest::newRow("arabic-indic digit") << QString::fromUtf8("\u0663") << false << 0;
        QTest::newRow("fullwidth digit") << QString::fromUtf8("\uFF13") << false << 0;
    }
    void strToInt()
    {
        QFETCH(QString, text);
        QFETCH(bool, converts);
        QFETCH(int, value);
        const std::optional<int> result = Settings::StrToInt(text.toStdString());
        QCOMPARE(result.has_value(), converts);
        // Reading an empty optional is undefined, so the value is compared only where the row
        // expects one; a failed check above has already returned.
        if (converts)
            QCOMPARE(*result, value);
    }

    // Each row: the setting, the pegs before, the text typed, and what follows.
    void rules_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("startBefore");
        QTest::addColumn<int>("endBefore");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("disks");
        QTest::addColumn<int>("delay");
        QTest::newRow("start 0") << "start" << 2 << 3 << "0" << 1 << 3 << 9 << 10;
        QTest::newRow("start 4") << "start" << 2 << 3 << "4" << 1 << 3 << 9 << 10;
        // The peg just set wins and the other one makes way. Here abc falls back to start 1, which
        // the end peg holds, so the end moves to 2; from peg 3 the step wraps round to 1, as in
        // the next row.
        QTest::newRow("start abc, end moves on") << "start" << 2 << 1 << "abc" << 1 << 2 << 9 << 10;
        QTest::newRow("start 3 onto end 3") << "start" << 1 << 3 << "3" << 3 << 1 << 9 << 10;
        QTest::newRow("start 2") << "start" << 1 << 3 << "2" << 2 << 3 << 9 << 10;
        QTest::newRow("end 1 onto start 1") << "end" << 1 << 3 << "1" << 2 << 1 << 9 << 10;
        QTest::newRow("end 3 onto start 3") << "end" << 3 << 1 << "3" << 1 << 3 << 9 << 10;
        QTest::newRow("end garbage") << "end" << 2 << 3 << "x" << 2 << 1 << 9 << 10;
        // A number out of range goes to the nearest limit, 2 to 3 and 12 to 9, but text that is no
        // number gives 5.
        QTest::newRow("disks 2") << "disks" << 1 << 3 << "2" << 1 << 3 << 3 << 10;
        QTest::newRow("disks 12") << "disks" << 1 << 3 << "12" << 1 << 3 << 9 << 10;
        QTest::newRow("disks x") << "disks" << 1 << 3 << "x" << 1 << 3 << 5 << 10;
        QTest::newRow("disks 6") << "disks" << 1 << 3 << "6" << 1 << 3 << 6 << 10;
        QTest::newRow("delay -5") << "delay" << 1 << 3 << "-5" << 1 << 3 << 9 << 0;
        QTest::newRow("delay 500") << "delay" << 1 << 3 << "500" << 1 << 3 << 9 << 100;
        QTest::newRow("delay x") << "delay" << 1 << 3 << "x" << 1 << 3 << 9 << 10;
        // A number too large for an int counts as unreadable and gives 10, unlike 500, which is
        // cut to 100.
        QTest::newRow("delay huge") << "delay" << 1 << 3 << "99999999999" << 1 << 3 << 9 << 10;
        QTest::newRow("delay empty") << "delay" << 1 << 3 << "" << 1 << 3 << 9 << 10;
        QTest::newRow("delay 0") << "delay" << 1 << 3 << "0" << 1 << 3 << 9 << 0;
    }
    void rules()
    {
        QFETCH(QString, setting);
        QFETCH(int, startBefore);
        QFETCH(int, endBefore);
        QFETCH(QString, text);
        // Only the pegs are overwritten, so the 9 disks and delay of 10 expected in the peg rows
        // are the defaults left alone.
        TGameSettings settings;
        settings.StartPeg = startBefore;
        settings.EndPeg = endBefore;
        const std::string typed = text.toStdString();
        // Any name other than the three tested here runs the delay rule, so a misspelt name in a
        // row would not be reported as such.
        if (setting == "start")
            Settings::ApplyStartPeg(settings, typed);
        else if (setting == "end")
            Settings::ApplyEndPeg(settings, typed);
        else if (setting == "disks")
            Settings::ApplyNumberOfDisks(settings, typed);
        else
            Settings::ApplyTimeDelay(settings, typed);
        // QTEST looks up the expected value by column name. All four settings are compared in
        // every row, so a rule that disturbs a neighbouring setting fails too.
        QTEST(settings.StartPeg, "start");
        QTEST(settings.EndPeg, "end");
        QTEST(settings.NumberOfDisks, "disks");
        QTEST(settings.TimeDelay, "delay");
    }

    // Whatever is typed, the pegs stay valid and apart.
    void pegsNeverMeet()
    {
        const char *texts[] = {"", "0", "1", "2", "3", "4", "-1", "abc", "99999999999", " 2 "};
        for (int start = 1; start <= 3; ++start)
            for (int end = 1; end <= 3; ++end) {
                // Equal pegs are not a valid starting point. That leaves 6 pairs, and with 10
                // texts and 2 commands 120 cases.
                if (start == end)
                    continue;
                for (const char *text : texts)
                    for (bool startCommand : {true, false}) {
                        TGameSettings settings;
                        settings.StartPeg = start;
                        settings.EndPeg = end;
                        if (startCommand)
                            Settings::ApplyStartPeg(settings, text);
                        else
                            Settings::ApplyEndPeg(settings, text);
                        QVERIFY(settings.StartPeg >= 1 && settings.StartPeg <= 3);
                        QVERIFY(settings.EndPeg >= 1 && settings.EndPeg <= 3);
                        // The typed text is passed as the message, since a loop has no row name to
                        // tell which input failed.
                        QVERIFY2(settings.StartPeg != settings.EndPeg, text);
                    }
            }
    }
};

// No application object is created, as the rules tested need no event loop. The moc include must
// follow because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestSettings)
#include "tst_settings.moc"
