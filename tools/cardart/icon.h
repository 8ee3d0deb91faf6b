// SPDX-License-Identifier: MIT
// The program's icon: a red diamond on a white card with a black outline, 32 x 32.
#pragma once

#include <QByteArray>
#include <QPainter>

namespace quintel::cardart {

void DrawIcon(QPainter& painter);

// The same drawing as scalable vector text.
QByteArray IconSvg();

}  // namespace quintel::cardart
