#pragma once

#include <array>
#include <QByteArrayView>
#include <QString>

// The saved reading's lines taken the plain way, from the file's first
// kSavedReadingMaxBytes in memory: what the bounded reader must agree with,
// byte for byte.
std::array<QString, 6> referenceSavedLines(QByteArrayView file);
