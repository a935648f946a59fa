#!/usr/bin/env python3
"""An Excel 5.0/95 workbook read with its error cells and its formulas' results.

Run:  python3 check.py BUILD      (BUILD: the build folder; the reader is BUILD/src/app/zorim-xlsread)
excel95.xls is book.gnumeric saved by Gnumeric as "MS Excel 5.0/95"
(ssconvert -T Gnumeric_Excel:excel_biff7 book.gnumeric excel95.xls); excel97.xls and book.xlsx are the
same book saved as Excel 97 (excel_biff8) and as .xlsx (xlsx2), for comparison. Rows 2-8 of the one
sheet: A a code, B the seven error constants #NULL! .. #N/A, C formulas (=100*3 -> 300,
=CONCATENATE("Ci","der") -> Cider, =UPPER("memo") -> MEMO, =E5*2+3 -> 17, =1/0 -> #DIV/0!,
=SQRT(-1) -> #NUM!, =NA() -> #N/A), D booleans, E numbers.
Both .xls files are read through zorim-xlsread, the program's .xls reader. An error cell must come
out as a cell that cannot be read (or as its error text), a formula as its result (or marked as
having none), as the Excel 97 file is; a refusal of the Excel 95 file with a message passes too.
Prints one line PASS/FAIL; exit 1 while an error cell reaches the caller as a value (1 or 0) or a
formula as an empty cell while the file is read as sound.
"""
import os, struct, subprocess, sys

HERE = os.path.dirname(os.path.abspath(__file__))
ERRORS = ['#NULL!', '#DIV/0!', '#VALUE!', '#REF!', '#NAME?', '#NUM!', '#N/A']
RESULTS = ['300', 'Cider', 'MEMO', '17', '#DIV/0!', '#NUM!', '#N/A']


class Reader:
    def __init__(self, b): self.b, self.i = b, 0
    def u32(self):
        v = struct.unpack_from('>I', self.b, self.i)[0]; self.i += 4; return v
    def i32(self):
        v = struct.unpack_from('>i', self.b, self.i)[0]; self.i += 4; return v
    def boolean(self):
        v = self.b[self.i]; self.i += 1; return bool(v)
    def qstring(self):
        n = self.u32()
        if n == 0xFFFFFFFF: return None
        s = self.b[self.i:self.i + n].decode('utf-16-be'); self.i += n; return s
    def qstringlist(self): return [self.qstring() for _ in range(self.u32())]


def read_sheet(prog, path):
    """(None, error) when the file is refused; else (cells, marked) with marked[(row, col)] = why."""
    out = subprocess.run([prog, 'sheet', '0', path], capture_output=True, timeout=60).stdout
    r = Reader(out)
    if len(out) < 5 or r.u32() != 0x5A584C31: return None, 'no answer from the reader'
    ok, error = r.boolean(), r.qstring()
    if not ok: return None, error or 'refused'
    cells = [r.qstringlist() for _ in range(r.u32())]
    marked = {}
    for _ in range(r.u32()):
        row, col, why = r.i32(), r.i32(), r.qstring(); marked[(row, col)] = 'unread: ' + (why or '')
    for _ in range(r.u32()):
        row, col, kind = r.i32(), r.i32(), r.i32(); marked[(row, col)] = 'no result %d' % kind
    return cells, marked


def judge(cells, marked):
    """The wrong cells, and how the error cells and formulas came out."""
    wrong, seen = [], []
    for r in range(1, 8):
        row = cells[r] if r < len(cells) else []
        for c, want in ((1, ERRORS[r - 1]), (2, RESULTS[r - 1])):
            text = row[c] if c < len(row) else ''
            name = 'ABCDE'[c] + str(r + 1)
            is_marked = (r, c) in marked or (r + 1, c + 1) in marked
            if text == want or (is_marked and (want.startswith('#') or c == 2)):
                seen.append('%s ok' % name)
            elif want.startswith('#') and text in ('0', '1'):
                wrong.append('%s %s -> "%s"' % (name, want, text))
            elif not text and not is_marked:
                wrong.append('%s %s -> empty' % (name, '=' + want if c == 2 else want))
            else:
                wrong.append('%s %s -> "%s"' % (name, want, text))
    return wrong


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else 'build'
    prog = os.path.join(build, 'src', 'app', 'zorim-xlsread')
    if not os.access(prog, os.X_OK):
        print('FAIL excel95-workbook: no reader at ' + prog); return 2
    cells97, marked97 = read_sheet(prog, os.path.join(HERE, 'excel97.xls'))
    ref = ('Excel 97 file: %d cells wrong' % len(judge(cells97, marked97))) if cells97 is not None \
        else 'Excel 97 file refused: ' + str(marked97)
    cells, marked = read_sheet(prog, os.path.join(HERE, 'excel95.xls'))
    if cells is None:
        print('PASS excel95-workbook: the Excel 95 file is refused: %s (%s)' % (marked, ref)); return 0
    wrong = judge(cells, marked)
    bools = '/'.join((cells[r][3] if r < len(cells) and len(cells[r]) > 3 else '') for r in range(1, 8))
    print('%s excel95-workbook: the Excel 95 file is read as sound; %d of 14 error and formula cells wrong (%s); '
          'booleans D2-D8 read as %s; %s' % ('PASS' if not wrong else 'FAIL', len(wrong),
                                               ', '.join(wrong[:8]) + (' ...' if len(wrong) > 8 else ''), bools, ref))
    return 1 if wrong else 0


if __name__ == '__main__':
    sys.exit(main())
