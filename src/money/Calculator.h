#pragma once
// The calculator of the receipt window: the program named in the per-PC setting
// Config/CalculatorProgram, resolved to an absolute path (on first use, the desktop's
// calculator); started with an argument list.
#include <QString>

// The absolute path of the calculator, "" when none is found.
QString calculatorProgram();
// Starts it; "계산기 파일을 찾을 수 없습니다." when it is missing or does not start.
bool startCalculator();
