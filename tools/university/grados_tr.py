"""grados.txt in Catalan/Valencian, Galician and Basque, built from the same degree table as the
Castilian file. The text of each degree comes from the language's table (grados_tr_catVal.py,
grados_tr_galego.py, grados_tr_euskera.py), keyed by the Castilian text of degrees_cas.py; a
subject, outlet or profile sentence without a translation keeps its Castilian wording, line by
line, and a language without a table keeps the whole Castilian file.

The profile screen only colours the headings it knows ("Salidas Profesionales", "Qué
estudiaré", "Plan de Estudios", "Perfil del Alumno", "Perfil", "Sortides professionals",
"Asignaturas", "Saídas profesionais", "Pla d'estudis", and the Basque "Ikasketa-plana",
"Profila", "Irteera profesionalak"), so each language uses those: the introductory paragraph
goes under the plan heading (there is no Catalan, Galician or Basque form of "Qué estudiaré")
and Galician lists its subjects under "Asignaturas"."""
import importlib
import textwrap

import refs_tr

WIDTH = 65

LANGS = {
    "catVal": {
        "headings": ("Pla d'estudis", "Perfil", "Sortides professionals"),
        "years": {240: "quatre", 300: "cinc", 360: "sis"},
        "branch": {1: "d'Arts i Humanitats", 2: "de Ciències", 3: "de Ciències Socials i Jurídiques",
                   4: "d'Enginyeria i Arquitectura", 5: "de Ciències de la Salut"},
        "intro": "Grau universitari oficial de {ects} crèdits ECTS ({years} cursos) de la branca "
                 "{branch}. Aquestes són algunes de les matèries principals del pla d'estudis; "
                 "cada universitat fixa el seu, amb assignatures optatives, pràctiques externes "
                 "i un treball de fi de grau.",
    },
    "galego": {
        "headings": ("Asignaturas", "Perfil", "Saídas profesionais"),
        "years": {240: "catro", 300: "cinco", 360: "seis"},
        "branch": {1: "Artes e Humanidades", 2: "Ciencias", 3: "Ciencias Sociais e Xurídicas",
                   4: "Enxeñaría e Arquitectura", 5: "Ciencias da Saúde"},
        "intro": "Grao universitario oficial de {ects} créditos ECTS ({years} cursos) da rama "
                 "de {branch}. Estas son algunhas das materias principais do plan de estudos; "
                 "cada universidade fixa o seu, con materias optativas, prácticas externas e un "
                 "traballo de fin de grao.",
    },
    "euskera": {
        "headings": ("Ikasketa-plana", "Profila", "Irteera profesionalak"),
        "years": {240: "lau", 300: "bost", 360: "sei"},
        "branch": {1: "Arteak eta Humanitateak", 2: "Zientziak", 3: "Gizarte eta Lege Zientziak",
                   4: "Ingeniaritza eta Arkitektura", 5: "Osasun Zientziak"},
        "intro": "{branch} adarreko unibertsitate-gradu ofiziala, {ects} ECTS kreditukoa "
                 "({years} ikasturte). Hauek dira ikasketa-planeko ikasgai nagusietako batzuk; "
                 "unibertsitate bakoitzak berea finkatzen du, hautazko ikasgaiak, kanpoko "
                 "praktikak eta gradu amaierako lana barne.",
    },
}


def table(lang):
    try:
        module = importlib.import_module("grados_tr_" + lang)
    except ImportError:
        return None
    return getattr(module, "ITEMS", {}), getattr(module, "PROFILES", {})


def wrap(text, width=WIDTH, first="", rest=""):
    # Whole words only: a hyphenated word is never split across two lines either.
    return textwrap.wrap(text, width=width, initial_indent=first, subsequent_indent=rest,
                         break_long_words=False, break_on_hyphens=False) or [""]


def sentence(text):
    text = text.strip().rstrip(".")
    return text[0].upper() + text[1:] + "."


class Counter:
    def __init__(self):
        self.done, self.total, self.missing = 0, 0, []

    def look(self, tr, key):
        self.total += 1
        if key in tr:
            self.done += 1
            return tr[key]
        self.missing.append(key)
        return key


def section(lang, d, code, name, ects, group_profile, items, profiles, count):
    cfg = LANGS[lang]
    plan_h, profile_h, outlets_h = cfg["headings"]
    lines = ["<<%3d" % code, name, name, plan_h]
    lines += wrap(cfg["intro"].format(ects=ects, years=cfg["years"][ects],
                                      branch=cfg["branch"][d["branch"]]))
    for p in d["plan"]:
        lines += wrap(count.look(items, p), WIDTH - 2, "* ", "  ")
    lines.append(profile_h)
    for part in group_profile.split(";"):
        key = part.strip().rstrip(".")
        lines += wrap(sentence(count.look(profiles, key)), WIDTH - 2, "* ", "  ")
    lines.append(outlets_h)
    professions = refs_tr.PROFESSIONS[lang]
    for p in d["profs"]:
        if p:
            lines.append("* " + professions[p - 1])
    for o in d["outlets"]:
        lines += wrap(count.look(items, o).strip(), WIDTH - 2, "* ", "  ")
    return lines


def build(degrees, code_of, names_of, ects_of, group_profiles):
    """Per language, the lines of grados.txt. degrees: in file order; names_of(lang): the
    degree names of carreran in that order; ects_of(degree); group_profiles: Castilian profile
    text per group number."""
    out = {}
    for lang in LANGS:
        tables = table(lang)
        if tables is None:
            continue  # no table for this language yet: the file stays Castilian
        items, profiles = tables
        count = Counter()
        lines = []
        for d, name in zip(degrees, names_of(lang)):
            lines += section(lang, d, code_of[d["name"]], name, ects_of(d),
                             group_profiles[d["group"]], items, profiles, count)
        lines.append("<<fin")
        for l in lines:
            assert len(l) <= WIDTH, l
        out[lang] = lines
        missing = len(set(count.missing))
        print(f"grados.txt {lang}: {count.done} of {count.total} texts translated "
              f"({100 * count.done // max(count.total, 1)}%), {missing} distinct still in Castilian")
    return out
