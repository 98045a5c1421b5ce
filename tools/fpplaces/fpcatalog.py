"""Reads the title catalogue (titles_*.txt) into plain Python structures.

Shared by build_fp.py (title, block and reference files) and places.py
(where each title is taught)."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))

FAMILIES = [
    "Actividades Físicas y Deportivas", "Administración y Gestión", "Agraria",
    "Artes Gráficas", "Artes y Artesanías", "Comercio y Marketing",
    "Edificación y Obra Civil", "Electricidad y Electrónica", "Energía y Agua",
    "Fabricación Mecánica", "Hostelería y Turismo", "Imagen Personal",
    "Imagen y Sonido", "Industrias Alimentarias", "Industrias Extractivas",
    "Informática y Comunicaciones", "Instalación y Mantenimiento",
    "Madera, Mueble y Corcho", "Marítimo-Pesquera", "Química", "Sanidad",
    "Seguridad y Medio Ambiente", "Servicios Socioculturales y a la Comunidad",
    "Textil, Confección y Piel", "Transporte y Mantenimiento de Vehículos",
    "Vidrio y Cerámica",
]
FAMILY_CHARS = "123456789ABCDEFGHIJKLMNOPQ"
LEVELS = ("GM", "GS", "FB")

COMMON = {
    "GM": ["Formación y orientación laboral", "Empresa e iniciativa emprendedora",
           "Formación en centros de trabajo"],
    "GS": ["Formación y orientación laboral", "Empresa e iniciativa emprendedora",
           "Formación en centros de trabajo"],
    "FB": ["Ciencias aplicadas I", "Ciencias aplicadas II", "Comunicación y sociedad I",
           "Comunicación y sociedad II", "Formación en centros de trabajo"],
}
SPORT_GM = ["Bases del comportamiento deportivo", "Primeros auxilios",
            "Actividad física adaptada y discapacidad", "Organización deportiva",
            "Bases del aprendizaje deportivo", "Bases del entrenamiento deportivo",
            "Deporte adaptado y discapacidad", "Organización y legislación deportiva",
            "Género y deporte"]
SPORT_GS = ["Factores fisiológicos del alto rendimiento",
            "Factores psicosociales del alto rendimiento",
            "Formación de formadores deportivos",
            "Organización y gestión aplicada al alto rendimiento"]


def family_number(ch):
    return FAMILY_CHARS.index(ch) + 1


def _project_name(name):
    # "Proyectos de Edificación" has the module "Proyecto de edificación", not "Proyecto de proyectos...".
    if name.startswith("Proyectos de "):
        name = name[len("Proyectos de "):]
    words = []
    for w in name.split():
        words.append(w if (len(w) > 1 and w.isupper()) or any(c.isdigit() for c in w) else w.lower())
    return "Proyecto de " + " ".join(words)


class Title:
    def __init__(self, level, name, family, section):
        self.level, self.name, self.family, self.section = level, name, family, section
        self.jobs, self.modules = [], []

    @property
    def is_header(self):
        return False


class Header:
    def __init__(self, level, text, family, section):
        self.level, self.text, self.family, self.section = level, text, family, section

    @property
    def is_header(self):
        return True


def _modules(level, name, kind, items):
    if kind == "M!":
        return items
    if kind == "M*":
        sport = items[0]
        if level == "GM":
            return SPORT_GM + ["Bloque específico de " + sport.lower(),
                               "Formación práctica (ciclo inicial y ciclo final)"]
        return SPORT_GS + ["Bloque específico de " + sport.lower(),
                           "Proyecto final", "Formación práctica"]
    mods = list(items)
    tail = list(COMMON[level])
    if level == "GS":
        tail.insert(2, _project_name(name))
    return mods + tail


def read_titles():
    """Returns {level: [Header|Title, ...]} in file order, per level."""
    fam_titles = {lv: {f: [] for f in range(1, 27)} for lv in LEVELS}
    extra = {lv: [] for lv in LEVELS}   # (header, [titles]) after the families
    family, special, cur = None, None, None
    for part in ("titles_a.txt", "titles_b.txt", "titles_c.txt", "titles_d.txt"):
        with open(os.path.join(HERE, part), encoding="utf-8") as f:
            for raw in f:
                line = raw.rstrip("\n")
                if not line.strip() or line.startswith("#"):
                    continue
                tag, _, rest = line.partition(" ")
                rest = rest.strip()
                if tag == "F":
                    family, special = family_number(rest), None
                elif tag in ("XGM", "XGS", "XFB"):
                    lv = tag[1:]
                    family = None
                    section = 3 if rest.startswith("!") else 2
                    special = (lv, [Header(lv, rest, 0, section), []])
                    extra[lv].append(special[1])
                elif tag in LEVELS:
                    if special is not None:
                        if special[0] != tag:
                            raise ValueError("level mismatch under " + special[1][0].text)
                        hdr = special[1][0]
                        cur = Title(tag, rest, 0, hdr.section)
                        special[1][1].append(cur)
                    else:
                        cur = Title(tag, rest, family, 1)
                        fam_titles[tag][family].append(cur)
                elif tag == "J":
                    cur.jobs = [j.strip() for j in rest.split("|")]
                elif tag in ("M", "M!", "M*"):
                    cur.modules = _modules(cur.level, cur.name, tag,
                                           [m.strip() for m in rest.split("|")])
                else:
                    raise ValueError("bad line: " + line)
    out = {}
    for lv in LEVELS:
        seq = []
        for f in range(1, 27):
            seq.append(Header(lv, FAMILIES[f - 1], f, 1))
            seq.extend(fam_titles[lv][f])
        for hdr, titles in extra[lv]:
            seq.append(hdr)
            seq.extend(titles)
        out[lv] = seq
    return out


# Word shortenings applied, one after another, to a name that does not fit
# the 60 characters of a list line.
_SHORTER = [
    ("Infraestructuras comunes de telecomunicación", "ICT"),
    ("infraestructuras comunes de telecomunicaciones", "ICT"),
    ("telecomunicaciones", "telecom."), ("telecomunicación", "telecom."),
    ("Mantenimiento", "Mant."), ("mantenimiento", "mant."),
    ("instalaciones", "instal."), ("Instalaciones", "Instal."),
    ("Operaciones auxiliares", "Op. auxiliares"),
    ("prevención de riesgos laborales", "prevención de riesgos"),
    ("personas en situación de dependencia", "personas dependientes"),
    ("Actividades", "Act."), ("actividades", "act."),
    ("acondicionamiento", "acond."), ("producción", "prod."),
    ("Organización", "Organiz."), ("organización", "organiz."),
    ("procesos", "proc."), ("Procesos", "Proc."),
    ("Metodología de la integración social de las personas con dificultades de comunicación",
     "Integración social de personas con dificultades de comunicación"),
    ("intervención", "interv."), ("Intervención", "Interv."), ("comunicación", "comunic."),
    ("decoración", "decorac."), ("Materias primas", "Mat. primas"), ("materias primas", "mat. primas"),
    ("transferencia", "transf."), ("publicaciones", "public."), ("Planificación", "Planif."),
    ("construcciones", "constr."), ("seguridad e higiene", "seguridad e hig."),
    ("proyectos", "proy."), ("Fabricación", "Fabric."), ("fabricación", "fabric."),
    ("farmacéuticos", "farmac."), ("biotecnológicos", "biotecnol."),
    ("comunicativa", "comunic."), ("conservación", "conserv."), ("preparación", "prep."),
    ("plantación", "plant."), ("zonas comunes en alojamiento", "zonas comunes"),
    ("Gestión de la calidad,", "Calidad,"), ("maquinaria", "maq."),
    ("Proyecto de desarrollo", "Proyecto de des."), ("realización", "realiz."),
    ("edición", "ed."), ("embarcaciones", "embarc."), ("productos", "prod."),
    ("Op. auxiliares", "Op. aux."),
]


# Abbreviations written out again wherever the full words fit the line: a shortening is only
# for a name that cannot fit otherwise. Per language; only forms that stand for one word.
_EXPAND = {
    "cas": [("Mant.", "Mantenimiento"), ("mant.", "mantenimiento"), ("Instal.", "Instalaciones"),
            ("instal.", "instalaciones"), ("Organiz.", "Organización"), ("organiz.", "organización")],
    "galego": [("Mant.", "Mantemento"), ("mant.", "mantemento"), ("Organiz.", "Organización"),
               ("organiz.", "organización")],
    "catVal": [("Mant.", "Manteniment"), ("mant.", "manteniment")],
}


def expand_if_fits(text, width, lang="cas"):
    """The text with each listed abbreviation written out, as long as the result fits."""
    for short, full in _EXPAND.get(lang, []):
        if short in text and len(text.replace(short, full)) <= width:
            text = text.replace(short, full)
    return text


def fit60(text):
    for old, new in _SHORTER:
        if len(text) <= 60:
            break
        text = text.replace(old, new)
    if len(text) > 60:
        raise ValueError("does not fit 60 characters: " + text)
    return expand_if_fits(text, 60)
