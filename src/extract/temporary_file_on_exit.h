// SPDX-License-Identifier: GPL-3.0-or-later
// The extract's named temporary file, as a signal handler that ends the program
// at once must find it: it can only call async-signal-safe functions, so the name
// waits in a fixed buffer rather than in the ExtractFile object.
#pragma once

#include <string>

namespace extract {

// Remembers the name of the one temporary file of the run (a new one replaces it).
void RememberTemporaryFile(const std::string& name) noexcept;
// The file was renamed or removed: nothing is left to remove.
void ForgetTemporaryFile() noexcept;
// Removes the remembered file, if any. Async-signal-safe.
void RemoveTemporaryFileNow() noexcept;

}  // namespace extract
