#pragma once
// The notices, coach-plan and identity-check page over a data module pointed
// at the stand-in, dialogs answered by their script.

#include "HostedPageTestSupport.h"
#include "UForm_Result.h"

inline QString u8(const char* text)
{
    return utf8Text(text);
}

using ResultPageTest = HostedPageTest<TFrmResult, FrmResult>;
// The whole demo scenario and its answers.
using ResultDemoTest = DemoScenarioTest<ResultPageTest>;
