#!/usr/bin/env python3
"""Checks a folder written by `tabelle --export LIGA.STL ZIEL` against the league it came from.

    export_pruefen.py ORDNER LIGA.STL LIGA.SPT

Every CSV file is read with Python's csv module (';' between the fields): its
header row, as many fields in every row as in the header, UTF-8 without a
byte-order mark, CR LF after every row. The full-time goals of spiele.csv add
up to those read straight from the match-day file, which has as many rows as
it has pairings; saison.json is valid by doc/saison.schema.json and its
results are those of spiele.csv. Exit status 0 when all holds, 1 with one
German line per failure, 2 for a wrong command line.
"""
import csv
import io
import json
import pathlib
import struct
import sys

import jsonschema

SCHEMA = pathlib.Path(__file__).resolve().parents[2] / "doc" / "saison.schema.json"

KOPFZEILEN = {
    "spiele.csv": ["Spieltag", "Paarung", "Heim", "Gast", "Tore Heim", "Tore Gast", "Halbzeit Heim", "Halbzeit Gast"],
    "tore.csv": ["Spieltag", "Paarung", "Mannschaft", "Seite", "Spieler", "Minute", "Art", "Stand Heim", "Stand Gast"],
    "karten.csv": ["Spieltag", "Paarung", "Mannschaft", "Seite", "Spieler", "Gelb", "Zeitstrafe", "Gelb-Rot", "Rot"],
    "tabellen.csv": ["Spieltag", "Platz", "Mannschaft", "Spiele", "Siege", "Unentschieden", "Niederlagen", "Tore",
                     "Gegentore", "Pluspunkte", "Minuspunkte", "Grund"],
    "spieler.csv": ["Mannschaft", "Nr", "Name", "Tore"],
    "entscheidungen.csv": ["Datum", "Art", "Mannschaft", "Punkte", "Ab Spieltag", "Spieltag", "Paarung", "Ergebnis",
                           "Grund", "Tore 1", "Tore 2"],
}

# The record layouts of the league and the match-day file (src/league/satz.h).
STFL_ANZSPTG_AB, STFL_ANZMAN_AB = 37, 39
SATZ_ANZ_PAAR_AB, SATZ_PAARE_AB, SATZ_SPIELTAGTEIL = 31, 33, 5410
MAX_SPTG, MAX_MAN, MAX_PAAR = 40, 18, 9

fehler = []


def grund(e):
    return "fehlt" if isinstance(e, FileNotFoundError) else "nicht lesbar"


def melden(text):
    fehler.append(text)


def wort(daten, ab):
    return struct.unpack_from("<h", daten, ab)[0]


def zeilenenden_pruefen(name, text):
    """Outside a quoted field every LF follows a CR."""
    in_anfuehrung, vorher = False, ""
    for zeichen in text:
        if zeichen == '"':
            in_anfuehrung = not in_anfuehrung
        elif zeichen == "\n" and not in_anfuehrung and vorher != "\r":
            melden(f"{name}: eine Zeile endet nicht mit CR LF")
            return
        vorher = zeichen
    if text and not text.endswith("\r\n"):
        melden(f"{name}: die letzte Zeile endet nicht mit CR LF")


def csv_lesen(ordner, name):
    """The data rows of one CSV file after its checks, or None when it cannot be read."""
    pfad = ordner / name
    try:
        roh = pfad.read_bytes()
    except OSError as e:
        melden(f"{name}: {grund(e)}")
        return None
    if roh.startswith(b"\xef\xbb\xbf"):
        melden(f"{name}: beginnt mit einer Byte-Order-Mark")
    try:
        text = roh.decode("utf-8")
    except UnicodeDecodeError as e:
        melden(f"{name}: kein UTF-8 (Byte {e.start})")
        return None
    zeilenenden_pruefen(name, text)
    try:
        zeilen = list(csv.reader(io.StringIO(text, newline=""), delimiter=";", strict=True))
    except csv.Error as e:
        melden(f"{name}: kein gültiges CSV ({e})")
        return None
    if not zeilen or zeilen[0] != KOPFZEILEN[name]:
        melden(f"{name}: Kopfzeile {zeilen[0] if zeilen else 'fehlt'} statt {KOPFZEILEN[name]}")
        return None
    for nr, zeile in enumerate(zeilen[1:], start=2):
        if len(zeile) != len(KOPFZEILEN[name]):
            melden(f"{name}: Zeile {nr} hat {len(zeile)} Felder statt {len(KOPFZEILEN[name])}")
    return zeilen[1:]


def ergebnisse_der_spieltagdatei(stl, spt):
    """Match days, pairings and the sum of the full-time goals entered, read from the files alone; None when damaged."""
    try:
        stfl, tage = pathlib.Path(stl).read_bytes(), pathlib.Path(spt).read_bytes()
    except OSError as e:
        melden(f"{e.filename}: {grund(e)}")
        return None
    if len(stfl) < STFL_ANZMAN_AB + 2:
        melden(f"{stl}: zu kurz für eine Staffeldatei")
        return None
    teams, gezaehlt = wort(stfl, STFL_ANZMAN_AB), wort(stfl, STFL_ANZSPTG_AB)
    if not 1 <= teams <= MAX_MAN or not 0 <= gezaehlt <= MAX_SPTG:
        melden(f"{stl}: {teams} Mannschaften und {gezaehlt} Spieltage sind keine gültige Staffel")
        return None
    groesse = SATZ_SPIELTAGTEIL + 20 * teams
    # as the program loads it: the match-day file's whole records count
    anzahl = min(len(tage) // groesse, MAX_SPTG)
    paarungen = tore = 0
    for k in range(anzahl):
        satz = k * groesse
        anz_paar = wort(tage, satz + SATZ_ANZ_PAAR_AB)
        if not 0 <= anz_paar <= MAX_PAAR:
            melden(f"{spt}: {k + 1}. Spieltag mit {anz_paar} Paarungen")
            return None
        for p in range(anz_paar):
            _, _, heim, gast, _, _ = struct.unpack_from("<6h", tage, satz + SATZ_PAARE_AB + 12 * p)
            paarungen += 1
            tore += max(heim, 0) + max(gast, 0)
    return anzahl, paarungen, tore


def zahl_oder_leer(name, nr, text):
    if text == "":
        return 0
    try:
        return int(text)
    except ValueError:
        melden(f"{name}: Zeile {nr}: {text!r} ist keine Zahl")
        return 0


def spiele_gegen_datei(spiele, datei):
    anzahl, paarungen, tore = datei
    if len(spiele) != paarungen:
        melden(f"spiele.csv: {len(spiele)} Paarungen, die Spieltagdatei hat {paarungen}")
    summe = 0
    for nr, z in enumerate(spiele, start=2):
        if len(z) == len(KOPFZEILEN["spiele.csv"]):
            summe += zahl_oder_leer("spiele.csv", nr, z[4]) + zahl_oder_leer("spiele.csv", nr, z[5])
    if summe != tore:
        melden(f"spiele.csv: {summe} Tore, die Spieltagdatei hat {tore}")


def json_lesen(ordner):
    try:
        return json.loads((ordner / "saison.json").read_text(encoding="utf-8"))
    except OSError as e:
        melden(f"saison.json: {grund(e)}")
    except UnicodeDecodeError as e:
        melden(f"saison.json: kein UTF-8 (Byte {e.start})")
    except json.JSONDecodeError as e:
        melden(f"saison.json: kein gültiges JSON (Zeile {e.lineno}, Spalte {e.colno})")
    return None


def json_gegen_schema(saison):
    schema = json.loads(SCHEMA.read_text(encoding="utf-8"))
    jsonschema.Draft202012Validator.check_schema(schema)
    funde = sorted(jsonschema.Draft202012Validator(schema).iter_errors(saison), key=lambda f: list(f.absolute_path))
    for f in funde[:10]:
        ort = "/".join(str(t) for t in f.absolute_path) or "(oben)"
        melden(f"saison.json: {ort} passt nicht zum Schema: {f.message}")
    if len(funde) > 10:
        melden(f"saison.json: {len(funde) - 10} weitere Abweichungen vom Schema")
    return not funde


def json_gegen_spiele(saison, spiele, datei):
    if datei and len(saison["spieltage"]) != datei[0]:
        melden(f"saison.json: {len(saison['spieltage'])} Spieltage, die Spieltagdatei hat {datei[0]}")
    namen = [m["name"] for m in saison["mannschaften"]]

    def name(team):
        return namen[team] if 0 <= team < len(namen) else f"(Mannschaft {team + 1})"

    def wert(n):
        return "" if n is None else str(n)

    erwartet = [[str(t["nr"]), str(p), name(s["heim"]), name(s["gast"]), wert(s["tore_heim"]), wert(s["tore_gast"]),
                 wert(s["halb_heim"]), wert(s["halb_gast"])]
                for t in saison["spieltage"] for p, s in enumerate(t["spiele"], start=1)]
    if len(erwartet) != len(spiele):
        melden(f"saison.json: {len(erwartet)} Paarungen, spiele.csv hat {len(spiele)}")
    abweichend = [(nr, j, c) for nr, (j, c) in enumerate(zip(erwartet, spiele), start=2) if j != c]
    for nr, j, c in abweichend[:5]:
        melden(f"saison.json: Paarung {j[1]} am {j[0]}. Spieltag ist {';'.join(j)}, "
               f"spiele.csv Zeile {nr}: {';'.join(c)}")


def main(argv):
    if len(argv) != 4:
        print("Aufruf: export_pruefen.py ORDNER LIGA.STL LIGA.SPT", file=sys.stderr)
        return 2
    ordner = pathlib.Path(argv[1])
    tabellen = {name: csv_lesen(ordner, name) for name in KOPFZEILEN}
    datei = ergebnisse_der_spieltagdatei(argv[2], argv[3])
    spiele = tabellen["spiele.csv"]
    if spiele is not None and datei is not None:
        spiele_gegen_datei(spiele, datei)
    saison = json_lesen(ordner)
    if saison is not None and json_gegen_schema(saison) and spiele is not None:
        json_gegen_spiele(saison, spiele, datei)
    for f in fehler:
        print(f)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
