#!/usr/bin/env python3
"""Writes the degree files from degrees_cas.py, unis.py and the shipped `lugar`:
carreran, carreranb, carrenue, grados.txt (language folders), datgradosphp, datcarnphp, dobles
(root). Cut-off marks are illustrative: each is the degree's base mark adjusted by the
university's demand and a fixed per-place offset; private and distance universities have none
(stored as 10).

Degree numbers follow the Castilian alphabetical order (the degree screen shows the file order
as its alphabetical view when the language is Castilian). A degree's Code is fixed by its
position in the source table (CODE_OFFSET + position), so it does not move when degrees are
added: append new degrees to the source table, never reorder it."""
import os
import textwrap
import unicodedata
import zlib

import common
import degrees_cas as D
import refs_cas as R
import unis as U

try:
    import degrees_tr as T
except ImportError:
    T = None

try:
    import grados_tr
except ImportError:
    grados_tr = None

CODE_OFFSET = 100           # Code = degree number + 100, so codes and numbers never coincide
NO_MARK = 10
BRANCHES = {1: "Artes y Humanidades", 2: "Ciencias", 3: "Ciencias Sociales y Jurídicas",
            4: "Ingeniería y Arquitectura", 5: "Ciencias de la Salud"}
ECTS = {"Medicina": 360, "Odontología": 300, "Farmacia": 300, "Veterinaria": 300,
        "Fundamentos de la Arquitectura": 300}


def read_lugar():
    lines = common.read_lines(os.path.join(common.DATA, "root", "lugar"))
    if lines is None:
        raise SystemExit("data/root/lugar is missing: the degree files need the universities")
    places = {}
    for i, line in enumerate(lines, 1):
        places[line[2:37].rstrip()] = (i, int(line[0:2]))
    return lines, places


def expand(spec, where):
    out = []
    for tok in spec.split():
        if tok == "PUB":
            for k in U.PUBLIC_ON_SITE:
                if k in out:
                    raise SystemExit(f"{where}: PUB after {k}")
                out.append(k)
        elif tok.startswith("-"):
            if tok[1:] not in out:
                raise SystemExit(f"{where}: removing {tok[1:]} not listed")
            out.remove(tok[1:])
        else:
            k = tok.lstrip("+")
            if k not in U.UNIVERSITIES:
                raise SystemExit(f"{where}: unknown university {k}")
            if k in out:
                raise SystemExit(f"{where}: {k} listed twice")
            out.append(k)
    return out


def sort_key(name):
    """Spanish dictionary order: case and accents ignored, ñ after n, punctuation ignored."""
    text = name.lower().replace("ñ", "n\x7f")
    text = "".join(c for c in unicodedata.normalize("NFD", text) if not unicodedata.combining(c))
    return "".join(c for c in text if c.isalnum() or c in " \x7f")


def parse_degrees():
    degrees = []
    position = 0
    for raw in D.DEGREES.strip("\n").split("\n"):
        if not raw.strip() or raw.startswith("#"):
            continue
        position += 1
        if raw.startswith("~"):     # withdrawn: keeps its position, so later codes stay
            continue
        f = raw.split("|")
        if len(f) != 12:
            raise SystemExit(f"bad degree line ({len(f)} fields): {raw[:60]}")
        name = f[0]
        d = {
            "name": name, "branch": int(f[1]), "group": int(f[2]),
            "its": [int(x) for x in f[3].split(",")],
            "profs": [int(x) for x in f[4].split()],
            "family": int(f[5]),
            "subjects": [int(x) for x in f[6].split()],
            "unis": expand(f[7], name), "base": int(f[8]),
            "plan": [x for x in f[9].split(";") if x],
            "outlets": [x for x in f[10].split(";") if x],
            "variants": {}, "position": position,
        }
        for item in f[11].split(";"):
            if not item:
                continue
            k, v = item.split("=", 1)
            if k not in d["unis"]:
                raise SystemExit(f"{name}: variant for {k}, which does not teach it")
            if v == name:
                raise SystemExit(f"{name}: variant equal to the catalogue name at {k}")
            d["variants"][k] = v
        check(d)
        degrees.append(d)
    names = [d["name"] for d in degrees]
    if len(set(names)) != len(names):
        raise SystemExit("a degree name appears twice")
    return degrees


def check(d):
    n = d["name"]
    assert len(n) <= 60, n
    assert 1 <= d["branch"] <= 5, n
    assert 1 <= d["group"] <= len(D.GROUPS), n
    assert len(d["its"]) == 2 and 1 <= d["its"][0] <= 12 and 0 <= d["its"][1] <= 12, n
    assert len(d["profs"]) == 4 and all(0 <= p <= len(R.PROFESSIONS) for p in d["profs"]), n
    assert d["profs"][0] > 0, n
    assert 1 <= d["family"] <= 26, n
    s = d["subjects"] + [0] * (4 - len(d["subjects"]))
    assert len(s) == 4 and all(x == 0 or 1 <= x <= 30 or x == 50 for x in s), n
    d["subjects"] = s
    assert 10 <= d["base"] <= 139, n
    assert d["unis"], n
    for v in d["variants"].values():
        assert len(v) <= 60, v


def cut_off(d, key):
    kind = U.UNIVERSITIES[key][2]
    if kind != "P" or d["base"] == NO_MARK:
        return NO_MARK
    noise = zlib.crc32(f"{d['name']}|{key}".encode("utf-8")) % 13 - 6
    mark = d["base"] + U.DEMAND.get(key, 0) + noise
    return max(50, min(139, mark))


def mark_text(tenths_text):
    """A double degree's mark as four characters: 9,85 or 12,1; blank when none."""
    if not tenths_text:
        return "    "
    value = float(tenths_text.replace(",", "."))
    text = ("%.2f" % value) if value < 10 else ("%.1f" % value)
    text = text.replace(".", ",")
    assert len(text) == 4, tenths_text
    return text


def wrap(text, width=65, first="", rest=""):
    return textwrap.wrap(text, width=width, initial_indent=first, subsequent_indent=rest) or [""]


def grados_section(d, code, group_profile):
    ects = ECTS.get(d["name"], 240)
    years = {240: "cuatro", 300: "cinco", 360: "seis"}[ects]
    lines = ["<<%3d" % code, d["name"], d["name"], "Qué estudiaré"]
    lines += wrap(f"Grado universitario oficial de {ects} créditos ECTS ({years} cursos) "
                  f"de la rama de {BRANCHES[d['branch']]}. Estas son algunas de las "
                  f"materias principales del plan de estudios; cada universidad fija el "
                  f"suyo, con asignaturas optativas, prácticas externas y un trabajo de "
                  f"fin de grado.")
    lines.append("Plan de Estudios")
    lines += ["* " + p for p in d["plan"]]
    lines.append("Perfil del Alumno")
    for part in group_profile.split(";"):
        part = part.strip().rstrip(".")
        lines += wrap(part[0].upper() + part[1:] + ".", 63, "* ", "  ")
    lines.append("Salidas Profesionales")
    for p in d["profs"]:
        if p:
            lines.append("* " + R.PROFESSIONS[p - 1][2])
    for o in d["outlets"]:
        lines += wrap(o, 63, "* ", "  ")
    return lines


def main():
    lugar_lines, places = read_lugar()
    place_of = {}
    for key, lname in U.LUGAR_NAME.items():
        if lname not in places:
            raise SystemExit(f"{key}: '{lname}' not found in lugar")
        num, comm = places[lname]
        if comm != U.UNIVERSITIES[key][1]:
            raise SystemExit(f"{key}: community {comm} in lugar, {U.UNIVERSITIES[key][1]} here")
        if num > 255:
            raise SystemExit(f"{key}: place {num} beyond 255")
        place_of[key] = num

    degrees = parse_degrees()
    assert len(degrees) <= 350
    code_of = {d["name"]: d["position"] + CODE_OFFSET for d in degrees}
    assert max(code_of.values()) <= 999
    degrees.sort(key=lambda d: sort_key(d["name"]))
    keys = [sort_key(d["name"]) for d in degrees]
    assert len(set(keys)) == len(keys), "two degrees sort alike"

    variants = []
    for d in degrees:
        for v in d["variants"].values():
            if v not in variants:
                variants.append(v)
        assert len(set(d["variants"].values())) <= 10, d["name"]

    # Root files.
    dat, b1, b2, b3 = [], [], [], []
    for d in degrees:
        fields = [d["branch"], d["group"], d["its"][0], d["its"][1]] + d["profs"] + \
                 [d["family"], code_of[d["name"]]] + d["subjects"]
        dat.append(";".join(str(x) for x in fields))
        keys = sorted(d["unis"], key=lambda k: place_of[k])
        assert len(keys) <= 100, d["name"]
        b1.append(";".join(str(x) for x in [len(keys)] + [place_of[k] for k in keys]))
        b2.append(";".join(str(x) for x in [len(keys)] + [cut_off(d, k) for k in keys]))
        b3.append(";".join(str(x) for x in [len(keys)] + [
            variants.index(d["variants"][k]) + 1 if k in d["variants"] else 0 for k in keys]))
    common.write_root("datgradosphp", dat)
    common.write_root("datcarnphp", b1 + b2 + b3)

    doubles_by_place = {}
    for raw in D.DOUBLES.strip("\n").split("\n"):
        key, a, b, mark = raw.split("|")
        for n in (a, b):
            if n not in code_of:
                raise SystemExit(f"double degree: unknown degree {n}")
        byname = {d["name"]: d for d in degrees}
        for n in (a, b):
            if key not in byname[n]["unis"]:
                raise SystemExit(f"double degree at {key}: {n} is not taught there")
        line = "    %3d%3d%s" % (code_of[a], code_of[b], mark_text(mark))
        doubles_by_place.setdefault(place_of[key], []).append(line)
    dobles = []
    for i, line in enumerate(lugar_lines, 1):
        dobles.append(line[:37].rstrip())
        dobles += doubles_by_place.get(i, [])
    common.write_root("dobles", dobles)

    # Language files.
    def per_lang(build):
        return {lang: build(lang) for lang in common.LANGS}

    def names(lang):
        tr = getattr(T, "DEGREE_NAMES", {}).get(lang, {}) if T and lang != "cas" else {}
        return [common.fit(tr.get(d["name"], d["name"]), 60).rstrip() for d in degrees]

    def groups(lang):
        tr = getattr(T, "GROUP_NAMES", {}).get(lang, {}) if T and lang != "cas" else {}
        return [common.fit(tr.get(g, g), 60).rstrip() for g, _ in D.GROUPS]

    def variant_names(lang):
        tr = getattr(T, "VARIANT_NAMES", {}).get(lang, {}) if T and lang != "cas" else {}
        return [common.fit(tr.get(v, v), 60).rstrip() for v in variants]

    common.write_lang("carreran", per_lang(names))
    common.write_lang("carreranb", per_lang(groups))
    common.write_lang("carrenue", per_lang(variant_names))

    grados = []
    for d in degrees:
        grados += grados_section(d, code_of[d["name"]], D.GROUPS[d["group"] - 1][1])
    grados.append("<<fin")
    for l in grados[:]:
        assert len(l) <= 65, l
    per_lang_grados = {"cas": grados}
    if grados_tr is not None:
        per_lang_grados.update(grados_tr.build(
            degrees, code_of, lambda lang: [n.rstrip() for n in names(lang)],
            lambda d: ECTS.get(d["name"], 240),
            {g: profile for g, (_, profile) in enumerate(D.GROUPS, 1)}))
    common.write_lang("grados.txt", per_lang_grados)

    print(f"degrees {len(degrees)}, variants {len(variants)}, places "
          f"{sum(len(d['unis']) for d in degrees)}, universities used "
          f"{len({k for d in degrees for k in d['unis']})}, doubles "
          f"{sum(len(v) for v in doubles_by_place.values())}")


if __name__ == "__main__":
    main()
