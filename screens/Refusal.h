#pragma once
#include "core/WindowManager.h"
#include "model/Operations.h"

// Shows a refused operation's refusal as an error toast (a silent refusal shows nothing); true
// when the operation was refused.
inline bool Refused(const play::Outcome& outcome) {
    if (!outcome.IsRefused()) return false;
    if (!outcome.text.empty()) WindowManager::Instance().Error(outcome.text);
    return true;
}

// Shows a roll's result: a success as a toast, a miss as an error toast.
inline void ShowRoll(const play::Outcome& outcome) {
    if (outcome.IsDone())
        WindowManager::Instance().Prompt(outcome.text);
    else
        WindowManager::Instance().Error(outcome.text);
}
