#!/usr/bin/env python3
"""Cases of include-deps.py, each on a small tree of libraries in a temporary folder: a sound
tree passes, and each planted fault is named. Usage: include-deps-test.py"""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'include-deps.py')

# folder -> DEPS of a sound tree: the floors, and two tax-invoice families
SOUND = {
    'common': '',
    'db': 'zorim_common',
    'grid': 'zorim_db zorim_common',
    'controls': 'zorim_grid zorim_common',
    'print/engine': 'zorim_controls zorim_grid',
    'taxinvoice': 'zorim_db',
    'taxinvoice/sending': 'zorim_taxinvoice',
    'taxinvoice/issue': 'zorim_taxinvoice_sending zorim_taxinvoice zorim_print_engine',
    'taxinvoice/purchase': 'zorim_taxinvoice zorim_controls',
}
# a sound include of each folder: one of its own and one reached through its DEPS, written in
# each form (quoted, in angle brackets, beside the file, with ../), and the system's own
INCLUDES = {
    'grid/Grid.cpp': ['grid/Grid.h', 'common/Text.h', '<QtCore/QString>', '<sys/stat.h>'],
    'controls/Box.cpp': ['controls/Box.h', 'grid/Grid.h', '<db/Db.h>', '../grid/Grid.h'],
    'taxinvoice/issue/Issue.cpp': ['taxinvoice/sending/Send.h', 'controls/Box.h', '../sending/Send.h'],
    'taxinvoice/purchase/Buy.cpp': ['taxinvoice/Tax.h', '<taxinvoice/Tax.h>', '../Tax.h'],
    'taxinvoice/sending/Send.h': [],
    'taxinvoice/issue/I.h': ['Issue.h'],
}

CASES = [
    # what, changed DEPS, extra includes, words the report must hold (none: the tree passes)
    ('a sound tree', {}, {}, None),
    ('an include of a library not reached', {}, {'grid/Grid.h': ['controls/Box.h']},
     'src/grid/Grid.h:1: "controls/Box.h" is of controls, which grid does not reach'),
    ('an include in angle brackets of a library not reached', {}, {'grid/Grid.h': ['<controls/Box.h>']},
     'src/grid/Grid.h:1: <controls/Box.h> is of controls, which grid does not reach'),
    ('an include with ../ of a library not reached', {}, {'grid/Grid.cpp': ['../controls/Box.h']},
     'src/grid/Grid.cpp:1: "../controls/Box.h" is of controls, which grid does not reach'),
    ('an include with ../ from a family to another', {}, {'taxinvoice/purchase/Buy.cpp': ['../issue/I.h']},
     '"../issue/I.h" is of taxinvoice/issue, which taxinvoice/purchase does not reach'),
    ('an include beside the file into a library not reached', {}, {'taxinvoice/Tax.h': ['sending/Send.h']},
     'src/taxinvoice/Tax.h:1: "sending/Send.h" is of taxinvoice/sending, which taxinvoice does not reach'),
    ('an include in angle brackets out of src/ and back', {}, {'db/Db.h': ['<../src/grid/Grid.h>']},
     'src/db/Db.h:1: <../src/grid/Grid.h> is of grid, which db does not reach'),
    ('an include in angle brackets through another folder', {}, {'db/Db.h': ['<grid/../controls/Box.h>']},
     'src/db/Db.h:1: <grid/../controls/Box.h> is of controls, which db does not reach'),
    ('a family using another than issue -> sending', {}, {'taxinvoice/purchase/Buy.cpp': ['taxinvoice/issue/I.h']},
     '"taxinvoice/issue/I.h" is of taxinvoice/issue, which taxinvoice/purchase does not reach'),
    ('a family declaring another', {'taxinvoice/purchase': 'zorim_taxinvoice_issue zorim_taxinvoice'}, {},
     'taxinvoice/purchase may not use taxinvoice/issue (of the tax-invoice families'),
    ('grid declaring controls', {'grid': 'zorim_controls zorim_common'}, {},
     'grid may not use controls (a floor above or beside it)'),
    ('controls declaring the print engine', {'controls': 'zorim_print_engine zorim_grid'}, {},
     'controls may not use print/engine (a floor above or beside it)'),
    ('db declaring grid', {'db': 'zorim_grid zorim_common'}, {}, 'db may not use grid'),
    ('a name that is no library', {'grid': 'zorim_grids zorim_common'}, {}, 'grid names zorim_grids'),
    ('business libraries in a circle', {'taxinvoice': 'zorim_taxinvoice_sending'}, {},
     'taxinvoice comes back to itself through its DEPS'),
]


def make_tree(root, deps, includes):
    for folder, d in deps.items():
        os.makedirs(os.path.join(root, 'src', folder), exist_ok=True)
        with open(os.path.join(root, 'src', folder, 'CMakeLists.txt'), 'w') as f:
            f.write('zorim_library(%s%s)\n' % (folder, ' DEPS ' + d if d else ''))
    for path, heads in includes.items():
        with open(os.path.join(root, 'src', path), 'w') as f:
            f.write(''.join('#include %s\n' % (h if h.startswith('<') else '"%s"' % h) for h in heads))


def main():
    failed = 0
    for what, changed, extra, expected in CASES:
        deps = dict(SOUND, **changed)
        includes = {p: list(h) for p, h in INCLUDES.items()}
        for p, h in extra.items():
            includes[p] = h + includes.get(p, [])
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, deps, includes)
            run = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        ok = run.returncode == 0 if expected is None else run.returncode == 1 and expected in run.stdout
        if not ok:
            failed += 1
            print('FAILED: %s (exit %d)\n%s%s' % (what, run.returncode, run.stdout, run.stderr))
    print('%d of %d cases as expected' % (len(CASES) - failed, len(CASES)))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
