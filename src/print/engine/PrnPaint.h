#pragma once
// Painting the strokes, texts and pictures of a print job with QPainter, and measuring texts.
// Texts in a fixed-pitch face stand on columns of CP949 bytes: a character takes as many
// half-width cells as it has bytes. Blanks are left as gaps, never drawn (some Korean fonts give
// the blank the glyph of the control characters, and a PDF file would hand those out as text).
#include "print/engine/PrnOutput.h"

class QPainter;

// Width of one line of text in pixels of the device.
double prnTextWidthPixels(const QString& text, const QFont& font, bool fixedPitch,
                          const QPaintDevice* device);

// The painter works in device pixels; dpi converts the inches of the job.
void paintPrnStroke(QPainter& p, double dpi, const PrnStroke& s);
void paintPrnText(QPainter& p, double dpi, const PrnTextRun& t);
void paintPrnPicture(QPainter& p, double dpi, const QRectF& inches, const QImage& picture);
