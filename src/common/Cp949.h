#pragma once
// The Korean code page (CP949, Windows 949) through ICU: conversion and byte widths.
#include <QByteArray>
#include <QString>

// The text in CP949; characters the code page lacks become '?'.
QByteArray toCp949(const QString& text);
// CP949 bytes as text; invalid sequences become U+FFFD.
QString fromCp949(const QByteArray& bytes);
// Bytes one code point takes in CP949: 1 for the single-byte range, 2 for double-byte
// characters (Hangul syllables and the like). A character the code page lacks counts 2.
int cp949CharWidth(char32_t codePoint);
// Width of a text in CP949 bytes (the sum of cp949CharWidth over its code points).
int cp949Length(const QString& text);
// True when bytes are well-formed UTF-8 (an optional byte-order mark allowed).
bool isValidUtf8(const QByteArray& bytes);
