#!/usr/bin/env python3
"""Writes the place files datluggmphp, datluggsphp and datlugbasphp.

    python3 tools/fpplaces/places.py

Line x of section s of each file belongs to centre x of data/root/lu<s>; a
line is "n;t1;...;tn" with the title numbers (lines of fp2, fp or fpba)
taught there. The offer is illustrative: it is drawn with a fixed seed from
the kind of centre (public institute, integrated FP centre, private or
state-funded school), the size of its town, how common each title is in
Spain and where some titles only make sense (sea, mountains, vineyards,
quarries, the fallas). Run it again whenever a centre list changes."""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fpcatalog as cat  # noqa: E402
from build_fp import DATA, write_lines  # noqa: E402

PROVINCE_KEYS = (
    "37 38 39 3A 3B 3C 3G 3D 3E 3F 16 1I 1J 1K 11 2E 36 3J 14 21 24 2D 26 27 12 13 "
    "17 1A 1D 1E 1F 1G 1H 45 4A 46 47 48 49 2K 2L 15 18 19 1B 2J 28 2H 29 2A 2B 2C "
    "33 2I 42 43 41 44 22 25 23 2G 31 32").split()
MAX_PER_LEVEL = 25

COAST = {"Almería", "Cádiz", "Granada", "Huelva", "Málaga", "Asturias", "Illes Balears",
         "Las Palmas", "Santa Cruz de Tenerife", "Cantabria", "Barcelona", "Girona",
         "Tarragona", "A Coruña", "Lugo", "Pontevedra", "Murcia", "Alicante", "Castellón",
         "Valencia", "Gipuzkoa", "Bizkaia", "Ceuta", "Melilla"}
MOUNTAIN = {"Huesca", "Lleida", "Girona", "Granada", "León", "Madrid", "Navarra",
            "Asturias", "Cantabria", "Barcelona", "Segovia", "Ávila", "Teruel"}
WINE = {"La Rioja", "Ciudad Real", "Toledo", "Valladolid", "Burgos", "Tarragona",
        "Barcelona", "Badajoz", "Cádiz", "Araba", "Zaragoza", "Murcia", "Ourense",
        "Pontevedra", "Navarra", "Alicante", "Valencia", "Girona", "León", "Almería"}
OLIVE = {"Jaén", "Córdoba", "Granada", "Sevilla", "Toledo", "Ciudad Real", "Badajoz",
         "Cáceres", "Lleida", "Tarragona", "Zaragoza", "Teruel", "Málaga", "Huesca"}
MINING = {"Asturias", "León", "Palencia", "Huelva", "Sevilla", "Córdoba", "Teruel"}
STONE = {"Almería", "Murcia", "Alicante", "Pontevedra", "Ourense", "Granada", "Navarra",
         "Badajoz", "Lugo", "Girona"}
FALLAS = {"Valencia", "Alicante", "Castellón"}
CERAMIC = {"Castellón", "Valencia", "Toledo", "Sevilla", "Barcelona", "Zaragoza", "Ourense"}

# Titles by name: (how common, where it can be taught). Anything not named
# here has weight 1 and may be taught anywhere.
COMMON = {
    "Gestión Administrativa": 9, "Sistemas Microinformáticos y Redes": 8,
    "Cuidados Auxiliares de Enfermería": 8, "Electromecánica de Vehículos Automóviles": 6,
    "Instalaciones Eléctricas y Automáticas": 7, "Cocina y Gastronomía": 4,
    "Actividades Comerciales": 5, "Atención a Personas en Situación de Dependencia": 5,
    "Estética y Belleza": 3, "Peluquería y Cosmética Capilar": 4, "Farmacia y Parafarmacia": 4,
    "Emergencias Sanitarias": 3, "Carrocería": 3, "Mecanizado": 3, "Soldadura y Calderería": 3,
    "Servicios en Restauración": 3, "Instalaciones de Telecomunicaciones": 3,
    "Mantenimiento Electromecánico": 3, "Carpintería y Mueble": 2, "Jardinería y Floristería": 2,
    "Administración y Finanzas": 9, "Administración de Sistemas Informáticos en Red": 6,
    "Desarrollo de Aplicaciones Multiplataforma": 6, "Desarrollo de Aplicaciones Web": 6,
    "Educación Infantil": 7, "Integración Social": 5, "Automoción": 4,
    "Laboratorio Clínico y Biomédico": 3, "Marketing y Publicidad": 3,
    "Transporte y Logística": 3, "Comercio Internacional": 3,
    "Gestión de Ventas y Espacios Comerciales": 3, "Enseñanza y Animación Sociodeportiva": 4,
    "Acondicionamiento Físico": 3, "Sistemas Electrotécnicos y Automatizados": 4,
    "Automatización y Robótica Industrial": 3, "Mecatrónica Industrial": 3,
    "Dirección de Cocina": 2, "Asistencia a la Dirección": 3, "Higiene Bucodental": 3,
    "Imagen para el Diagnóstico y Medicina Nuclear": 2, "Anatomía Patológica y Citodiagnóstico": 2,
    "Documentación y Administración Sanitarias": 2, "Estética Integral y Bienestar": 2,
    "Animación Sociocultural y Turística": 2, "Gestión de Alojamientos Turísticos": 2,
    "Agencias de Viajes y Gestión de Eventos": 2, "Programación de la Producción en Fabricación Mecánica": 2,
    "Laboratorio de Análisis y de Control de Calidad": 2, "Proyectos de Edificación": 2,
    "Servicios Administrativos": 8, "Informática de Oficina": 4, "Informática y Comunicaciones": 3,
    "Electricidad y Electrónica": 5, "Mantenimiento de Vehículos": 4, "Cocina y Restauración": 4,
    "Peluquería y Estética": 4, "Fabricación y Montaje": 3, "Servicios Comerciales": 4,
    "Agro-jardinería y Composiciones Florales": 3, "Carpintería y Mueble#FB": 1,
    # rare
    "Joyería": 0.3, "Piedra Natural": 0.3, "Excavaciones y Sondeos": 0.3,
    "Artista Fallero y Construcción de Escenografías": 0.4, "Audiología Protésica": 0.4,
    "Ortoprótesis y Productos de Apoyo": 0.4, "Mediación Comunicativa": 0.5,
    "Radioterapia y Dosimetría": 0.5, "Centrales Eléctricas": 0.4, "Gestión del Agua": 0.4,
    "Redes y Estaciones de Tratamiento de Aguas": 0.4, "Vestuario a Medida y de Espectáculos": 0.4,
    "Calzado y Complementos de Moda": 0.4, "Operaciones Subacuáticas e Hiperbáricas": 0.3,
    "Fabricación de Productos Farmacéuticos, Biotecnológicos y Afines": 0.4,
    "Coordinación de Emergencias y Protección Civil": 0.4, "Emergencias y Protección Civil": 0.5,
    "Vídeo Disc-Jockey y Sonido": 0.6, "Actividades Ecuestres": 0.5,
    "Conducción de Vehículos de Transporte por Carretera": 0.5,
    "Comercialización de Productos Alimentarios": 0.5,
    "Dietética": 0.8, "Salud Ambiental": 0.5, "Óptica de Anteojería": 0.4,
    "Electromedicina Clínica": 0.4, "Termalismo y Bienestar": 0.3,
    "Conducción de Actividades Físico-Deportivas en el Medio Natural": 0.8,
}
REGION = {19: COAST, 15: None}
TITLE_REGION = {
    "Artista Fallero y Construcción de Escenografías": FALLAS,
    "Vitivinicultura": WINE, "Aceites de Oliva y Vinos": OLIVE | WINE,
    "Excavaciones y Sondeos": MINING, "Piedra Natural": STONE,
    "Técnico Deportivo en Esquí Alpino": MOUNTAIN, "Técnico Deportivo Superior en Esquí Alpino": MOUNTAIN,
    "Técnico Deportivo en Media Montaña": MOUNTAIN, "Técnico Deportivo Superior en Alta Montaña": MOUNTAIN,
    "Técnico Deportivo en Vela con Aparejo Fijo": COAST,
    "Mantenimiento de Embarcaciones Deportivas y de Recreo": COAST,
    "Fabricación de Productos Cerámicos": CERAMIC,
    "Desarrollo y Fabricación de Productos Cerámicos": CERAMIC,
}
PRIVATE_FAMILIES = {1, 2, 6, 8, 11, 12, 13, 16, 17, 21, 23, 25}


def read_list(name):
    with open(os.path.join(DATA, name), encoding="utf-8") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return lines


def province_names():
    """(file digit, code) -> province name as far as the regional rules need it."""
    comunida = read_list("root/comunida")
    out = {}
    for k, key in enumerate(PROVINCE_KEYS, 1):
        line = comunida[19 + k - 1] if 19 + k - 1 < len(comunida) else ""
        name = line[2:].strip()
        name = name.split("/")[0].replace(" (sin la capital)", "").replace(" capital", "")
        out[(key[0], key[1])] = name
    return out


def centre_kind(line):
    """An integrated FP centre (CIFP), another public centre, a private one, or a state-funded
    private school, from the centre's name and the kind column."""
    name = line[1:45].strip()
    second = line[45:54].strip()
    if "CIFP" in name:
        return "cifp"
    if second.startswith("Público"):
        return "public"
    if second.startswith("Privado"):
        return "private"
    return "school"


def is_capital(line, province):
    town = line[1:18].strip()
    return bool(province) and (town.startswith(province[:6]) or province.startswith(town[:6]))


def allowed(title, province, kind, level):
    region = TITLE_REGION.get(title.name)
    if region is None and title.family == 19:
        region = COAST
    if region is not None and province not in region:
        return False
    if kind in ("private", "school"):
        if title.section == 2 or (kind == "school" and title.section == 3):
            return False
        if title.section == 1 and title.family not in PRIVATE_FAMILIES:
            return False
    return True


def weight(title, level):
    if title.section == 2:
        return 0.35
    if title.section == 3:
        return 0.5
    key = title.name + ("#FB" if level == "FB" and title.name + "#FB" in COMMON else "")
    return COMMON.get(key, 1.0)


def how_many(rng, kind, capital, level):
    table = {
        "public": {"GM": [0, 1, 1, 2, 2, 3, 4], "GS": [0, 0, 1, 1, 2, 3], "FB": [0, 0, 1, 1, 2]},
        "cifp": {"GM": [6, 8, 10], "GS": [8, 10, 12], "FB": [2, 3]},
        "school": {"GM": [0, 1, 2], "GS": [0, 1, 2], "FB": [0, 0, 1]},
        "private": {"GM": [0, 0, 1], "GS": [1, 2, 3], "FB": [0]},
    }
    n = rng.choice(table[kind][level])
    if capital and kind == "public":
        n += rng.choice([0, 1, 2])
    return min(n, MAX_PER_LEVEL)


def pick(rng, candidates, n):
    chosen = []
    pool = list(candidates)
    while pool and len(chosen) < n:
        total = sum(w for _, w in pool)
        r = rng.random() * total
        for i, (t, w) in enumerate(pool):
            r -= w
            if r <= 0:
                chosen.append(t)
                del pool[i]
                break
        else:
            chosen.append(pool.pop()[0])
    return chosen


def main():
    seqs = cat.read_titles()
    provinces = province_names()
    lists = [read_list(f"root/lu{s}") for s in (1, 2, 3, 4)]
    centres = []   # (section, line index, province, kind, capital)
    for s, lines in enumerate(lists, 1):
        for x, line in enumerate(lines):
            prov = provinces.get((str(s), line[:1]), "")
            centres.append((s, x, prov, centre_kind(line), is_capital(line, prov)))

    offer = {lv: [[] for _ in centres] for lv in cat.LEVELS}
    numbered = {lv: [(n, e) for n, e in enumerate(seqs[lv], 1) if not e.is_header]
                for lv in cat.LEVELS}
    for ci, (s, x, prov, kind, capital) in enumerate(centres):
        rng = random.Random(f"{s}:{x}:{prov}")
        for lv in cat.LEVELS:
            cands = [(n, weight(e, lv)) for n, e in numbered[lv] if allowed(e, prov, kind, lv)]
            offer[lv][ci] = pick(rng, cands, how_many(rng, kind, capital, lv))

    # Every title somewhere: a title nobody drew goes to the allowed centres
    # that teach least, more of them for the common titles.
    for lv in cat.LEVELS:
        for n, e in numbered[lv]:
            have = sum(1 for o in offer[lv] if n in o)
            want = max(1, int(weight(e, lv) * 2)) if weight(e, lv) >= 1 else 1
            if have >= want:
                continue
            rng = random.Random(f"fill:{lv}:{n}")
            order = sorted(range(len(centres)),
                           key=lambda ci: (len(offer[lv][ci]), rng.random()))
            for ci in order:
                if have >= want:
                    break
                s, x, prov, kind, capital = centres[ci]
                if n in offer[lv][ci] or not allowed(e, prov, kind, lv):
                    continue
                if kind in ("private", "school") and e.section != 1:
                    continue
                if len(offer[lv][ci]) < MAX_PER_LEVEL:
                    offer[lv][ci].append(n)
                    have += 1

    # Every centre teaches something.
    for ci, (s, x, prov, kind, capital) in enumerate(centres):
        if not any(offer[lv][ci] for lv in cat.LEVELS):
            rng = random.Random(f"one:{s}:{x}")
            lv = "GS" if kind == "private" else "GM"
            cands = [(n, weight(e, lv)) for n, e in numbered[lv] if allowed(e, prov, kind, lv)]
            offer[lv][ci] = pick(rng, cands, 1)

    for lv, fname in (("GM", "datluggmphp"), ("GS", "datluggsphp"), ("FB", "datlugbasphp")):
        rows = []
        for o in offer[lv]:
            o = sorted(o)
            rows.append(";".join(str(v) for v in [len(o)] + o))
        write_lines(os.path.join(DATA, "root", fname), rows)
        teaching = sum(1 for o in offer[lv] if o)
        print(f"{fname}: {len(rows)} centres, {teaching} teach {lv}")


if __name__ == "__main__":
    main()
