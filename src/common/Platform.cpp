/*
 * Keeps the process-wide platform and ending step: platform() answers whatever setPlatform
 * installed, or else a desktop platform made on first use, and the message shorthands go through
 * it.
 */
#include "common/Platform.h"
#include "common/DesktopPlatform.h"

namespace {
Platform *current()
{
    static DesktopPlatform desktop;
    return &desktop;
}
Platform *installed = nullptr;
std::function<void()> endingStep;
}

Platform &platform()
{
    // A null install falls back to the desktop platform, so putting back a null previous value
    // restores it.
    return installed ? *installed : *current();
}

Platform *setPlatform(Platform *replacement)
{
    Platform *previous = installed;
    installed = replacement;
    return previous;
}

void setEndingStep(std::function<void()> step)
{
    endingStep = std::move(step);
}

void runEndingStep()
{
    if (endingStep)
        endingStep();
}

MsgAnswer showMessage(const QString &text, MsgIcon icon, const QString &title)
{
    return platform().messageBox({text, icon, MsgButtons::Ok, MsgAnswer::Ok, title});
}

MsgAnswer askYesNo(const QString &text, MsgIcon icon, const QString &title, MsgAnswer defaultButton)
{
    return platform().messageBox({text, icon, MsgButtons::YesNo, defaultButton, title});
}
