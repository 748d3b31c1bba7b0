#pragma once

#include <QByteArrayView>
#include <QString>
#include <array>

// The saved reading's lines taken the plain way, from the whole file in memory:
// what the bounded reader must agree with, byte for byte.
std::array<QString, 6> referenceSavedLines(QByteArrayView file);
