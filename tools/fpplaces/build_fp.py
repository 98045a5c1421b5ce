#!/usr/bin/env python3
"""Writes the vocational-training data files from the catalogue in this folder.

    python3 tools/fpplaces/build_fp.py

Outputs (UTF-8, LF): data/<lang>/fp2, fp, fpba, asignagm, asignafp, asignaba,
reqfp; data/root/datfpmphp, datfpsphp. Titles and modules come from
titles_*.txt, professions from professions.txt (resolved against
data/cas/profesio), itinerary groups from the family table below. Language
folders get the translation of translations/<lang>.txt where one exists and
the Castilian text otherwise; jobs and modules of the block files come from
translations/asigna_<lang>.txt the same way. Statement numbers of the GM questionnaire
(datfpmphp fields 4-6) are kept from the existing file when it has them."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fpcatalog as cat  # noqa: E402

REPO = os.path.abspath(os.path.join(cat.HERE, "..", ".."))
DATA = os.path.join(REPO, "data")
LANGS = ("cas", "catVal", "galego", "euskera")

# Heading of the subjects (record 6 of every title's block, drawn as a heading).
MODULES_HEADING = "Módulos profesionales"

# GS access requirements (reqfp, 55 characters a line). Lines 1-7 are the
# general ways in; the "Recomendado"/"Materias útiles" lines are guidance.
REQ = [
    "Título de Bachiller (cualquier modalidad)",                 # 1
    "Título de Técnico de FP (acceso directo)",                  # 2
    "Título de Técnico Superior o título universitario",         # 3
    "Prueba de acceso a Grado Superior (19 años)",               # 4
    "Curso de formación específico de acceso a GS",              # 5
    "Prueba de acceso a la universidad para mayores de 25",      # 6
    "COU o 2.º de Bachillerato experimental",                    # 7
    "Recomendado: Bachillerato de Ciencias",                     # 8
    "Recomendado: Bach. de Humanidades y Ciencias Sociales",     # 9
    "Recomendado: Bachillerato de Artes",                        # 10
    "Materias útiles: Matemáticas II y Física",                  # 11
    "Materias útiles: Matemáticas II y Dibujo Técnico II",       # 12
    "Materias útiles: Biología y Química",                       # 13
    "Materias útiles: Economía de la Empresa",                   # 14
    "Materias útiles: Primera Lengua Extranjera",                # 15
    "Materias útiles: Tecnología Industrial",                    # 16
    "Materias útiles: Tecnologías de la Información",            # 17
    "Materias útiles: Dibujo Artístico y Volumen",               # 18
    "Materias útiles: Cultura Audiovisual",                      # 19
    "Materias útiles: Psicología",                               # 20
    "Materias útiles: Ciencias de la Tierra y Medio Ambiente",   # 21
    "Materias útiles: Anatomía Aplicada y Biología",             # 22
    "Materias útiles: Química",                                  # 23
    "Título de Bachiller y prueba específica de acceso",         # 24
    "Sin Bachiller: prueba de madurez (19 años) y específica",   # 25
    "Exentos de la específica: Bachillerato de Artes",           # 26
    "o un título de Artes Plásticas y Diseño de la familia",     # 27
    "Se cursa en las Escuelas de Arte",                          # 28
    "Título de Técnico Deportivo en la misma modalidad",         # 29
    "Título de Bachiller o prueba de acceso (19 años)",          # 30
    "Prueba o méritos deportivos, según la modalidad",           # 31
    "En centros autorizados de enseñanzas deportivas",          # 32
]
GENERAL = [1, 2, 3, 4, 5, 6]
ARTS_REQ = [24, 25, 26, 27, 28]
SPORT_REQ = [29, 30, 31, 32]

# family -> (itinerary groups of itinerar 1..12, recommended modality, useful subjects)
FAMILY_GUIDE = {
    1: ([4, 10], 8, [22]), 2: ([5], 9, [14]), 3: ([1], 8, [13]),
    4: ([11, 2], 10, [18, 17]), 5: ([11, 12], 10, [18]), 6: ([5, 7], 9, [14, 15]),
    7: ([2], 8, [12]), 8: ([2, 3], 8, [11, 16]), 9: ([2, 1], 8, [11, 16]),
    10: ([2], 8, [12, 16]), 11: ([7, 5], 9, [15, 14]), 12: ([11, 4], 8, [13]),
    13: ([11, 7, 12], 10, [19, 17]), 14: ([1], 8, [13]), 15: ([2], 8, [11]),
    16: ([3, 2], 8, [17, 11]), 17: ([2], 8, [11, 16]), 18: ([2, 11], 8, [12]),
    19: ([1, 2], 8, [11]), 20: ([1], 8, [23, 13]), 21: ([4, 1], 8, [13, 22]),
    22: ([1, 6], 8, [21, 13]), 23: ([10, 6], 9, [20]), 24: ([11], 10, [18]),
    25: ([2], 8, [11, 16]), 26: ([2, 11], 8, [23]),
}
# Titles whose itinerary groups differ from their family's.
TITLE_ITINERARIES = {
    "Educación Infantil": [10], "Mediación Comunicativa": [10, 8],
    "Documentación y Administración Sanitarias": [4, 5],
    "Comercio Internacional": [5, 8], "Guía, Información y Asistencias Turísticas": [7, 8, 9],
    "Agencias de Viajes y Gestión de Eventos": [7, 5],
    "Animaciones 3D, Juegos y Entornos Interactivos": [11, 3],
    "Sonido para Audiovisuales y Espectáculos": [12, 11],
    "Producción de Audiovisuales y Espectáculos": [7, 12],
    "Promoción de Igualdad de Género": [10, 6], "Educación y Control Ambiental": [1, 10],
    "Marketing y Publicidad": [5, 7], "Asistencia a la Dirección": [5, 8],
    "Artista Fallero y Construcción de Escenografías": [11, 12],
    "Electromedicina Clínica": [2, 4], "Salud Ambiental": [1, 4],
}
SPORT_PROFESSIONS = {
    "Montaña": ["Guía de montaña y barrancos", "Técnico/a deportivo/a de esquí y montaña"],
    "Esquí": ["Técnico/a deportivo/a de esquí y montaña", "Monitor/a de actividades deportivas"],
    "Salvamento": ["Socorrista acuático/a", "Monitor/a de actividades deportivas"],
}


def read_lines(path):
    with open(path, encoding="utf-8") as f:
        return f.read().split("\n")


def write_lines(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = "\n".join(lines) + "\n"
    text.encode("cp1252")          # every character must exist in Windows-1252
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def profession_numbers():
    names = {}
    for i, line in enumerate(read_lines(os.path.join(DATA, "cas", "profesio")), 1):
        name = line[10:50].strip()
        if name:
            names[name] = i
    wanted = {}
    with open(os.path.join(cat.HERE, "professions.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            title, _, profs = line.partition(" = ")
            wanted[title.strip()] = [p.strip() for p in profs.split(";")]
    return names, wanted


def professions_of(title, names, wanted):
    if title.name.startswith("Técnico Deportivo"):
        plist = ["Entrenador/a deportivo/a", "Monitor/a de actividades deportivas"]
        for key, extra in SPORT_PROFESSIONS.items():
            if key in title.name:
                plist = extra + ["Entrenador/a deportivo/a"]
    else:
        plist = wanted.get(title.name)
        if plist is None:
            raise KeyError("no professions for " + title.name)
    out = []
    for p in plist:
        if p not in names:
            raise KeyError("profession not in profesio: " + p)
        out.append(names[p])
    return out


def title_line(entry):
    if entry.is_header:
        return "-" + entry.text
    return cat.fit60(entry.name)


def block(entry, number, say=cat.fit60, caption=None):
    """The 26 lines of a title's block. `say` turns a Castilian job or module into the
    language's line; `caption` is the title (or header) line as the language writes it."""
    if caption is None:
        caption = "-" + entry.text if entry.is_header else entry.name
    if entry.is_header:
        return [f"== {number} {caption}"[:60]] + [""] * 25
    recs = [f"== {number} {caption}"[:60]]
    jobs = [say(j) for j in entry.jobs][:5]
    recs += jobs + [""] * (5 - len(jobs))
    recs.append("-" + say(MODULES_HEADING))
    mods = [say(m) for m in entry.modules]
    if len(mods) > 19:
        raise ValueError("too many modules: " + entry.name)
    recs += mods + [""] * (19 - len(mods))
    return recs


def gs_fields(entry, names, wanted):
    if entry.is_header:
        return [0] * 24
    if entry.section == 2:
        itin, reqs = [11], ARTS_REQ
    elif entry.section == 3:
        itin, reqs = [4, 10], SPORT_REQ
    else:
        groups, modality, subjects = FAMILY_GUIDE[entry.family]
        itin = TITLE_ITINERARIES.get(entry.name, groups)
        reqs = [1, 2, 4, modality] + subjects
    profs = professions_of(entry, names, wanted)[:6]
    pad = lambda xs, n: (list(xs) + [0] * n)[:n]
    return pad(itin, 4) + pad(reqs, 13) + pad(profs, 6) + [entry.family]


def gm_fields(entry, names, wanted, old):
    if entry.is_header:
        base = [0, 0, 0, 0]
    else:
        profs = professions_of(entry, names, wanted)[:3]
        base = (profs + [0, 0, 0])[:3] + [entry.family]
    return base + old


def load_block_translations(lang):
    """translations/asigna_<lang>.txt: jobs, module names and the subjects heading,
    "Castilian text = translation", keyed by the Castilian text as titles_*.txt writes it
    (before any shortening); every translation fits the 60 characters of a block line."""
    path = os.path.join(cat.HERE, "translations", "asigna_" + lang + ".txt")
    table = {}
    if os.path.exists(path):
        for n, line in enumerate(read_lines(path), 1):
            if " = " not in line or line.startswith("#"):
                continue
            a, _, b = line.partition(" = ")
            a, b = a.strip(), b.strip()
            if len(b) > 60 or not b or b.startswith("-"):
                raise ValueError(f"{path} line {n}: a block line is 1-60 characters, "
                                 f"never starting with \"-\": {b}")
            if table.get(a, b) != b:
                raise ValueError(f"{path} line {n}: two translations of {a}")
            table[a] = b
    return table


class BlockSayer:
    """Translates block lines through a table, counting what it found; a text without a
    translation stays in Castilian (shortened as the Castilian files shorten it)."""

    def __init__(self, table, lang="cas"):
        self.table, self.found, self.lines, self.lang = table, 0, 0, lang

    def __call__(self, text):
        self.lines += 1
        if text in self.table:
            self.found += 1
            return cat.expand_if_fits(self.table[text], 60, self.lang)
        return cat.fit60(text)


def load_translations(lang):
    """translations/<lang>.txt: lines "Castilian text = translation"."""
    path = os.path.join(cat.HERE, "translations", lang + ".txt")
    table = {}
    if os.path.exists(path):
        for line in read_lines(path):
            if " = " in line and not line.startswith("#"):
                a, _, b = line.partition(" = ")
                if len(b.strip()) > 60:
                    raise ValueError(f"{path}: longer than 60 characters: {b.strip()}")
                table[a.strip()] = b.strip()
    return table


def family_names(lang):
    """Names of the 26 families as the language's `familias` writes them."""
    path = os.path.join(DATA, lang, "familias")
    if not os.path.exists(path):
        return list(cat.FAMILIES)
    lines = read_lines(path)
    return [lines[i][1:].strip() if i < len(lines) and lines[i][1:].strip() else cat.FAMILIES[i]
            for i in range(26)]


def translate(lines, table, families=None, lang=None, width=60):
    """Title lines in another language; family headers follow that language's `familias`.
    Abbreviations of the translation are written out where the line still fits `width`."""
    if lang:
        table = {a: cat.expand_if_fits(b, width - 2, lang) for a, b in table.items()}
    out = []
    for line in lines:
        if families and line.startswith("-") and line[1:] in cat.FAMILIES:
            out.append("-" + families[cat.FAMILIES.index(line[1:])])
        elif line.startswith("-") and line[1:] in table:
            out.append("-" + table[line[1:]])
        elif line.startswith("-|") and line[2:] in table:
            out.append("-|" + table[line[2:]])
        elif line.startswith("-!") and line[2:] in table:
            out.append("-!" + table[line[2:]])
        else:
            out.append(table.get(line, line))
    return out


def main():
    seqs = cat.read_titles()
    names, wanted = profession_numbers()

    files = {}
    for level, tfile, bfile in (("GM", "fp2", "asignagm"), ("GS", "fp", "asignafp"),
                                ("FB", "fpba", "asignaba")):
        seq = seqs[level]
        if len(seq) > 200:
            raise ValueError(tfile + " has more than 200 lines")
        files[tfile] = [title_line(e) for e in seq]
        blocks = []
        for n, e in enumerate(seq, 1):
            blocks += block(e, n)
        files[bfile] = blocks
    files["reqfp"] = REQ
    block_files = {"asignagm": "GM", "asignafp": "GS", "asignaba": "FB"}

    # GM questionnaire statements: keep what the questionnaire data put there.
    old_gm = {}
    path = os.path.join(DATA, "root", "datfpmphp")
    if os.path.exists(path):
        old_lines = [l for l in read_lines(path) if l]
        old_fp2 = read_lines(os.path.join(DATA, "cas", "fp2"))
        for k, line in enumerate(old_lines):
            fields = [int(x) for x in line.split(";")]
            if k < len(old_fp2):
                old_gm[old_fp2[k].strip()] = (fields + [0] * 7)[4:7]
    gm_rows = []
    for e in seqs["GM"]:
        key = title_line(e).strip()
        gm_rows.append(";".join(str(v) for v in gm_fields(e, names, wanted,
                                                           old_gm.get(key, [0, 0, 0]))))
    gs_rows = [";".join(str(v) for v in gs_fields(e, names, wanted)) for e in seqs["GS"]]
    write_lines(os.path.join(DATA, "root", "datfpmphp"), gm_rows)
    write_lines(os.path.join(DATA, "root", "datfpsphp"), gs_rows)

    for lang in LANGS:
        table = load_translations(lang) if lang != "cas" else {}
        families = family_names(lang) if lang != "cas" else None
        for name, lines in files.items():
            if name in ("fp2", "fp", "fpba"):
                out = translate(lines, table, families, lang)
            elif name == "reqfp":
                out = translate(lines, table, lang=lang, width=55)
            elif lang == "cas":
                out = lines
            else:
                # Jobs and modules through the language's table; captions name the title
                # as the language's title file does.
                say = BlockSayer(load_block_translations(lang), lang)
                out = []
                for n, e in enumerate(seqs[block_files[name]], 1):
                    caption = translate([title_line(e)], table, families, lang)[0]
                    out += block(e, n, say, caption)
                print(f"{lang}/{name}: {say.found} of {say.lines} job and module lines "
                      f"translated ({100 * say.found // max(say.lines, 1)}%)")
            if name == "reqfp" and any(len(l) > 55 for l in out):
                raise ValueError(lang + "/reqfp: a line is longer than 55 characters")
            write_lines(os.path.join(DATA, lang, name), out)
        if lang != "cas":
            cas = files["fp2"] + files["fp"] + files["fpba"]
            out = translate(cas, table, families)
            done = sum(1 for a, b in zip(cas, out) if a != b)
            print(f"{lang}: {done} of {len(cas)} title and family lines translated")

    for level in ("GM", "GS", "FB"):
        seq = seqs[level]
        titles = [e for e in seq if not e.is_header]
        fams = {e.family for e in titles if e.family}
        print(f"{level}: {len(seq)} lines, {len(titles)} titles, "
              f"{len([e for e in titles if e.section == 1])} in the 26 families, "
              f"{len(fams)} families with titles")


if __name__ == "__main__":
    main()
