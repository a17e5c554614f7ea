// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>

#include <QObject>

#include "window/mainform.h"

// Runs a test's actions at chosen 5-pixel steps of the disk animation,
// counted from 1 since the scheduler was made. An action is posted, so it
// runs from the event processing that follows its step, where a click in the
// middle of a move would land.
class TStepScheduler : public QObject {
public:
    explicit TStepScheduler(TMainForm &form)
    {
        connect(&form, &TMainForm::DiskStepped, this, [this] {
            ++Steps;
            const auto [first, last] = Actions.equal_range(Steps);
            for (auto it = first; it != last; ++it)
                QMetaObject::invokeMethod(this, it->second, Qt::QueuedConnection);
        });
    }

    void At(int step, std::function<void()> action) { Actions.emplace(step, std::move(action)); }

    int Steps = 0;

private:
    std::multimap<int, std::function<void()>> Actions;
};
