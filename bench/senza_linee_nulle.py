#!/usr/bin/env python3
# Takes out of a document written by the code before 2026-12-31 (k174b) what that code kept and the
# later one does not: the style and colour of cell lines of width 0 and the copies of the shade and
# of the all-sides line among a cell's attributes. The output, compared with the later code's file
# of the same document, shows whether anything else moved.
#   senza_linee_nulle.py EARLIER_FILE > normalised; cmp normalised LATER_FILE
# Files: the htm and Qt's HTML of `bench_relazione --uscite`, and the .formati, .html and .txt files
# the documents' and the stock's reference tests write beside their programs.
import re
import sys

# Qt's property numbers (hex, as the tests list them): width, style and brush of each side.
LATI = (('4816', '481a', '481e'), ('4817', '481b', '481f'), ('4818', '481c', '4820'), ('4819', '481d', '4821'))
COPIE = ('100066', '100068')  # the attributes' base + the all-sides line (2) and the shade (4)


def elenco(riga):
    for larghezza, stile, pennello in LATI:
        if re.search(r'(^| )%s=0( |$)' % larghezza, riga):
            riga = re.sub(r' %s=0(?= |$)' % stile, '', riga)
            riga = re.sub(r' %s=#000000/1(?= |$)' % pennello, '', riga)
    for c in COPIE:
        riga = re.sub(r' %s=-?\d+(?= |$)' % c, '', riga)
    return riga


testo = open(sys.argv[1], encoding='utf-8', errors='surrogateescape').read()
testo = '\n'.join(elenco(r) for r in testo.split('\n'))
testo = re.sub(r' border-(top|right|bottom|left)-color:#000000;', '', testo)
testo = re.sub(r' border-(top|right|bottom|left)-style:none;', '', testo)
sys.stdout.reconfigure(encoding='utf-8', errors='surrogateescape')
sys.stdout.write(testo)
