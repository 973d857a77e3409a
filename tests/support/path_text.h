// SPDX-License-Identifier: GPL-3.0-or-later
// A path as the text the program's layers take: QString from the path's bytes.
// Kept apart from test_support.h, which the engine's tests use without Qt.
#pragma once

#include <filesystem>

#include <QString>

namespace test_support {

inline QString PathText(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

}  // namespace test_support
