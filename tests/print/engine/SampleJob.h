#pragma once
// A job of texts, lines, boxes and pictures on the character grid and in absolute positions,
// with where each piece must land on the page (inches from the page's top-left corner).
#include <QImage>
#include <QRectF>
#include <vector>

#include "print/engine/PrintEngine.h"

struct SampleJob {
    static constexpr double kLeft = 0.5, kTop = 0.25;  // margins of the job, inches
    struct Text {
        QString word;
        QPointF topLeft;
    };
    struct Area {
        QColor colour;
        QRectF inches;      // where the colour must cover (lines: their run, width 0)
        int tolerance = 0;  // pictures may reach the PDF file compressed with loss
    };
    std::vector<Text> texts;
    std::vector<Area> areas;

    static QImage picture(QColor c) {
        QImage img(16, 16, QImage::Format_RGB32);
        img.fill(c);
        return img;
    }

    // Draws page 1 of the job (started by the caller) and notes the expected positions.
    void draw() {
        auto gx = [](double x) { return x / 15 + kLeft; };
        auto gy = [](double y) { return y / 6 + kTop; };
        prnText(10, 20, QStringLiteral("ABC가나"), 10);
        texts.push_back({QStringLiteral("ABC가나"), {gx(20), gy(10)}});
        prnSetFont(10, 0);
        const double w = prnTextWidth(QStringLiteral("Right"));
        prnText(20, 15, QStringLiteral("Right"), 0, false, 2, 60);
        texts.push_back({QStringLiteral("Right"), {gx(60 - w * 14.284), gy(20)}});
        prnText(24, 10, QStringLiteral("Centred"), 0, false, 1, 50);
        const double wc = prnTextWidth(QStringLiteral("Centred"));
        texts.push_back({QStringLiteral("Centred"), {gx(10 + (50 - 10 - wc * 14.284) / 2), gy(24)}});
        printTextAbs(3.0, 4.0, QStringLiteral("절대위치"), 0, 12);
        texts.push_back({QStringLiteral("절대위치"), {3.0 + kLeft, 4.0 + kTop}});
        printTextAbs(2.0, 4.5, QStringLiteral("돋움"), 0, 11, false, QStringLiteral("돋움"));
        texts.push_back({QStringLiteral("돋움"), {2.0 + kLeft, 4.5 + kTop}});

        prnLine(30, 10, 30, 70, 3, 255);  // red, between cell centres
        areas.push_back(
            {QColor(255, 0, 0), QRectF(QPointF(gx(10.5), gy(30.5)), QPointF(gx(70.5), gy(30.5)))});
        prnLine(40, 10, 50, 40, 2, 16711680, true);  // blue box outline
        areas.push_back(
            {QColor(0, 0, 255), QRectF(QPointF(gx(10.5), gy(40.5)), QPointF(gx(40.5), gy(50.5)))});
        printLineAbs(5.5, 9.0, 7.5, 9.5, 1, 65280, false, 0, true);  // green filled box
        areas.push_back(
            {QColor(0, 255, 0), QRectF(QPointF(5.5 + kLeft, 9.0 + kTop), QPointF(7.5 + kLeft, 9.5 + kTop))});
        printPictureAbs(picture(QColor(255, 0, 255)), 3.0, 9.0, 1.0, 0.5);
        areas.push_back({QColor(255, 0, 255), QRectF(3.0 + kLeft, 9.0 + kTop, 1.0, 0.5), 40});
        prnPicture(picture(QColor(0, 255, 255)), 63, 90, 0.5, 0.5);
        areas.push_back({QColor(0, 255, 255), QRectF(gx(90), gy(63), 0.5, 0.5), 40});
    }
};
