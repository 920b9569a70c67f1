#pragma once

#include <QImage>
#include <QString>

#include <utility>
#include <vector>

// All pictures at their own size on one sheet, each under its file name, in rows.
QImage contactSheet(const std::vector<std::pair<QString, QImage>>& pictures);
