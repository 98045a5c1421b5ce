#!/usr/bin/env python3
"""Writes certifica and certificah (professional certificates) from certificates.txt.

    python3 tools/fpplaces/build_certificates.py

certifica: 9 group lines (family characters in columns 1-8, name from
column 9), then per family a header (family character, "-", name) and its
certificates (family character, name). certificah: 9 legend lines
(requirement character, text of 28), then one line per certifica line after
the groups: requirement characters (3), hours (3), a blank, description."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fpcatalog as cat  # noqa: E402
from build_fp import DATA, LANGS, family_names, write_lines  # noqa: E402

GROUPS = [
    ("3JF", "Agraria, marítimo-pesquera e industrias extractivas"),
    ("26", "Administración, comercio y marketing"),
    ("54DO", "Artes, artes gráficas, imagen y sonido, textil"),
    ("PK", "Vehículos, transporte y química"),
    ("EC", "Industrias alimentarias e imagen personal"),
    ("LNM1", "Sanidad, servicios, seguridad y deporte"),
    ("A7IQ", "Fabricación, construcción, madera y vidrio"),
    ("G89H", "Informática, electricidad, energía e instalaciones"),
    ("B", "Hostelería y turismo"),
]
LEGEND = [
    ("1", "Nivel 1: sin requisitos"),
    ("2", "Título de Graduado en ESO"),
    ("3", "Título de Bachiller"),
    ("4", "Certificado de nivel 2"),
    ("5", "Certificado de nivel 3"),
    ("6", "Nivel 1 de la misma área"),
    ("7", "Nivel 2 de la misma área"),
    ("8", "Competencias clave nivel 2"),
    ("9", "Competencias clave nivel 3"),
]
REQUIREMENTS = {1: "1", 2: "246", 3: "357"}
GROUP_NAMES = {
    "catVal": ["Agrària, maritimopesquera i indústries extractives",
               "Administració, comerç i màrqueting",
               "Arts, arts gràfiques, imatge i so, tèxtil",
               "Vehicles, transport i química",
               "Indústries alimentàries i imatge personal",
               "Sanitat, serveis, seguretat i esport",
               "Fabricació, construcció, fusta i vidre",
               "Informàtica, electricitat, energia i instal·lacions",
               "Hoteleria i turisme"],
    "galego": ["Agraria, marítimo-pesqueira e industrias extractivas",
               "Administración, comercio e márketing",
               "Artes, artes gráficas, imaxe e son, téxtil",
               "Vehículos, transporte e química",
               "Industrias alimentarias e imaxe persoal",
               "Sanidade, servizos, seguridade e deporte",
               "Fabricación, construción, madeira e vidro",
               "Informática, electricidade, enerxía e instalacións",
               "Hostalaría e turismo"],
    "euskera": ["Nekazaritza, itsasoa eta arrantza, erauzketa",
                "Administrazioa, merkataritza eta marketina",
                "Arteak, arte grafikoak, irudia, soinua, ehungintza",
                "Ibilgailuak, garraioa eta kimika",
                "Elikagaien industriak eta irudi pertsonala",
                "Osasuna, zerbitzuak, segurtasuna eta kirola",
                "Fabrikazioa, eraikuntza, zura eta beira",
                "Informatika, elektrizitatea, energia, instalazioak",
                "Ostalaritza eta turismoa"],
}


def load_certificate_translations(lang):
    """translations/certificates_<lang>.txt: "Castilian text = translation" for the
    requirement legend, certificate names (at most 59 characters) and descriptions (at
    most 83), keyed by the text as certificates.txt and LEGEND write it."""
    path = os.path.join(cat.HERE, "translations", "certificates_" + lang + ".txt")
    table = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for n, line in enumerate(f, 1):
                line = line.rstrip("\n")
                if " = " not in line or line.startswith("#"):
                    continue
                a, _, b = line.partition(" = ")
                a, b = a.strip(), b.strip()
                if not b or len(b) > 83:
                    raise ValueError(f"{path} line {n}: 1-83 characters: {b}")
                table[a] = b
    return table


def fit(text, width):
    for old, new in cat._SHORTER:
        if len(text) <= width:
            break
        text = text.replace(old, new)
    if len(text) > width:
        raise ValueError(f"does not fit {width}: {text}")
    return text


def read_certificates():
    fams = {f: [] for f in range(1, 27)}
    family = None
    with open(os.path.join(cat.HERE, "certificates.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            if line.startswith("F "):
                family = cat.family_number(line[2:].strip())
                continue
            level, hours, name, desc = line.split("|")
            fams[family].append((int(level), int(hours), name.strip(), desc.strip()))
    return fams


def main():
    fams = read_certificates()
    for chars, name in GROUPS:
        assert len(chars) <= 8
    covered = "".join(c for c, _ in GROUPS)
    assert sorted(covered) == sorted(cat.FAMILY_CHARS), "groups must cover every family once"

    total = sum(len(fams[f]) for f in range(1, 27))
    if 9 + 26 + total > 250:
        raise ValueError("certificah holds at most 250 lines")
    for f in range(1, 27):
        if len(fams[f]) > 15:
            raise ValueError("more than 15 certificates in family %d" % f)
        for level, hours, name, desc in fams[f]:
            if not 0 < hours < 1000:
                raise ValueError("hours must be three digits: " + name)
    for lang in LANGS:
        table = load_certificate_translations(lang) if lang != "cas" else {}
        found = [0, 0, 0]       # translated names, descriptions, legend lines

        def say(text, width, kind):
            if text in table:
                if len(table[text]) > width:
                    raise ValueError(f"{lang}: longer than {width}: {table[text]}")
                found[kind] += 1
                return cat.expand_if_fits(table[text], width, lang)
            return fit(text, width)

        if lang == "cas":
            groups, famnames = [n for _, n in GROUPS], list(cat.FAMILIES)
        else:
            assert all(len(n) <= 52 for n in GROUP_NAMES[lang]), "group names end at column 60"
            groups, famnames = GROUP_NAMES[lang], family_names(lang)
        cert = [c.ljust(8) + n for (c, _), n in zip(GROUPS, groups)]
        detail = [ch + say(text, 28, 2).ljust(28) for ch, text in LEGEND]
        for f in range(1, 27):
            ch = cat.FAMILY_CHARS[f - 1]
            cert.append(ch + "-" + famnames[f - 1][:58])
            detail.append("   000 -" + famnames[f - 1][:82])
            for level, hours, name, desc in fams[f]:
                cert.append(ch + say(name, 59, 0))
                detail.append(REQUIREMENTS[level].ljust(3) + "%3d" % hours + " " + say(desc, 83, 1))
        write_lines(os.path.join(DATA, lang, "certifica"), cert)
        write_lines(os.path.join(DATA, lang, "certificah"), detail)
        if lang != "cas":
            print(f"{lang}: {found[0]} of {total} certificate names, {found[1]} of {total} "
                  f"descriptions and {found[2]} of {len(LEGEND)} requirement texts translated")
    print(f"{total} certificates in {sum(1 for f in fams if fams[f])} families; "
          f"certificah {len(detail)} lines")


if __name__ == "__main__":
    main()
