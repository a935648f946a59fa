#include "money/Calculator.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include "common/Settings.h"
#include "common/messages.h"
#include "platform/OutsideProgram.h"

namespace {
const QString kSection = QStringLiteral("Config");
const QString kKey = QStringLiteral("CalculatorProgram");

QString findDesktopCalculator() {
#ifdef Q_OS_WIN
    const QStringList names{QStringLiteral("calc.exe")};
#else
    const QStringList names{QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                            QStringLiteral("mate-calc"),        QStringLiteral("galculator"),
                            QStringLiteral("qalculate-gtk"),    QStringLiteral("xcalc")};
#endif
    for (const QString& n : names) {
        QString path = QStandardPaths::findExecutable(n);
        if (!path.isEmpty()) return path;
    }
    return QString();
}
}  // namespace

QString calculatorProgram() {
    const QString marker = QStringLiteral("\x01");
    QString program = getSetting(kSection, kKey, marker);
    if (program == marker) {
        // first use: the desktop's calculator, remembered by its absolute path
        program = findDesktopCalculator();
        saveSetting(kSection, kKey, program);
    } else if (!program.isEmpty() && !QFileInfo(program).isAbsolute()) {
        program = QStandardPaths::findExecutable(program);
    }
    if (program.isEmpty() || !QFileInfo(program).isExecutable()) return QString();
    return program;
}

bool startCalculator() {
    const QString program = calculatorProgram();
    if (program.isEmpty() || !startProgram({program}).started) {
        msgWarn(QStringLiteral("계산기 파일을 찾을 수 없습니다."));
        return false;
    }
    return true;
}
