// SPDX-License-Identifier: GPL-3.0-or-later
// The moment the new extract takes the earlier one's place, which a stop must
// not cross: asked right before it, told right after. A stop that comes before
// keeps the earlier extract; once it is replaced, the run's work is done.
#pragma once

namespace extract {

class ReplacementGate {
 public:
  virtual ~ReplacementGate() = default;
  // False when the run has been stopped: the new extract is dropped and the
  // earlier one stays. True holds off any stop until EndReplacing.
  virtual bool BeginReplacing() = 0;
  // After a true BeginReplacing: whether the new extract took its place (false
  // when that failed).
  virtual void EndReplacing(bool replaced) = 0;
};

}  // namespace extract
