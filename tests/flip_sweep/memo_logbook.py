#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the description (make-logbook --from) of a logbook for the flip sweep
whose calls are Memo values, so that a sweep reads long values: one call in
seven is stored in a long-value row of its own, one in 97 in a chain of them.
Its QSO IDs leave gaps (1, 4, 7, ...), so that a changed index key can keep
its page in order. The same seed always gives the same description.

    memo_logbook.py OUT.json
"""
import json
import random
import sys


def description():
    rng = random.Random(5)
    ids = [3 * i + 1 for i in range(2000)]
    contacts = []
    for n, qso in enumerate(ids):
        call = "QZ%dAB" % (n % 997)
        if n % 7 == 3:
            call += "/" + "P" * 150
        if n % 97 == 5:
            call += "/" + "M" * 3000
        contacts.append([qso, call, "2024-%02d-%02d 12:00:00" % (1 + n % 12, 1 + n % 28)])
    credits = []
    for county in sorted(rng.sample(range(1, 3078), 1200)):
        slots = rng.sample(ids, rng.randint(1, 5))
        credits.append([county] + slots + [None] * (5 - len(slots)))
    return {
        "created": "2024-03-01 12:00:00",
        "tables": [
            {"name": "Book - Varlo - Pemdu",
             "columns": [{"name": "COUNTY ID", "type": "Long Integer", "required": True}]
             + [{"name": "QSO ID - %d" % k, "type": "Long Integer"} for k in range(1, 6)],
             "indexes": [{"name": "PrimaryKey", "column": "COUNTY ID", "primary": True}],
             "rows": credits},
            {"name": "QSO - Master",
             "columns": [{"name": "QSO ID", "type": "Long Integer", "required": True},
                         {"name": "Call", "type": "Memo"},
                         {"name": "Date", "type": "Date/Time"}],
             "indexes": [{"name": "PrimaryKey", "column": "QSO ID", "primary": True}],
             "rows": contacts},
        ],
    }


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], "w") as out:
        json.dump(description(), out)
