"""Grado Medio questionnaire: the areas and statements of `cuesgm`, and the statements that
point to each Grado Medio title (fields 4-6 of `datfpmphp`).

The area list has eleven entries: entries 1-9 are the areas with codes 1-9, entry 10 the area
with code 0, entry 11 the choice that skips the questionnaire. The picture beside each entry is
fixed by its row: 1 gear, 2 sprout, 3 clipboard, 4 shopping cart, 5 microchip, 6 caring hands
(services to people), 7 stethoscope, 8 flask, 9 car, 0 palette, and a map pin for the skip
choice.

Statements name the titles they point to by their Castilian name in `fp2`; a title takes at
most three statements (the three fields of its `datfpmphp` line).
"""
import os

import common

AREAS = [
    dict(key="a1", cas="Construcción, mecánica, madera e instalaciones"),
    dict(key="a2", cas="Campo, animales, naturaleza y mar"),
    dict(key="a3", cas="Oficina y administración"),
    dict(key="a4", cas="Comercio, ventas y atención al cliente"),
    dict(key="a5", cas="Informática, electricidad y telecomunicaciones"),
    dict(key="a6", cas="Cocina, hostelería, peluquería y estética"),
    dict(key="a7", cas="Salud, deporte, emergencias y atención a las personas"),
    dict(key="a8", cas="Química, laboratorio, alimentación y agua"),
    dict(key="a9", cas="Vehículos y transporte"),
    dict(key="a0", cas="Arte, diseño, imagen, sonido y moda"),
    dict(key="skip", cas="Ninguna: prefiero buscar los ciclos por lugar"),
]

# Statements in file order: areas (A, B; B = 0 for none), titles they point to, text (at most
# 70 characters as shown).
STATEMENTS = [
    # 1 construction, mechanics, wood and installations
    dict(key="metal", area=(1, 0), t=["Mecanizado"],
         cas="Me gusta trabajar el metal con tornos, fresadoras y otras máquinas"),
    dict(key="soldar", area=(1, 0), t=["Soldadura y Calderería"],
         cas="Me gustaría soldar y montar estructuras y depósitos metálicos"),
    dict(key="frio", area=(1, 5), t=["Instalaciones Frigoríficas y de Climatización"],
         cas="Me gustaría instalar aire acondicionado y cámaras frigoríficas"),
    dict(key="calor", area=(1, 8), t=["Instalaciones de Producción de Calor"],
         cas="Me gustaría instalar calderas, calefacción y placas solares térmicas"),
    dict(key="averias_fabrica", area=(1, 5), t=["Mantenimiento Electromecánico"],
         cas="Me gusta localizar y reparar averías de las máquinas de una fábrica"),
    dict(key="construir", area=(1, 0), t=["Construcción"],
         cas="Me gustaría construir casas, edificios y obras públicas"),
    dict(key="reformar", area=(1, 0), t=["Obras de Interior, Decoración y Rehabilitación"],
         cas="Me gusta reformar y decorar viviendas: pintar, poner suelos y techos"),
    dict(key="excavar", area=(1, 2), t=["Excavaciones y Sondeos"],
         cas="Me gustaría manejar maquinaria en excavaciones, túneles y sondeos"),
    dict(key="piedra", area=(1, 0), t=["Piedra Natural"],
         cas="Me gustaría trabajar la piedra y el mármol para obras y monumentos"),
    dict(key="madera", area=(1, 0), t=["Carpintería y Mueble"],
         cas="Me gusta trabajar la madera y fabricar muebles"),
    dict(key="montar_muebles", area=(1, 4), t=["Instalación y Amueblamiento",
                                               "Carpintería y Mueble"],
         cas="Me gustaría montar cocinas, armarios y muebles a medida en las casas"),
    # 2 countryside, animals, nature and sea
    dict(key="bosques", area=(2, 8), t=["Aprovechamiento y Conservación del Medio Natural"],
         cas="Me gustaría cuidar bosques, ríos y espacios naturales"),
    dict(key="flores", area=(2, 0), t=["Jardinería y Floristería"],
         cas="Me gusta la jardinería y hacer arreglos con flores"),
    dict(key="ecologico", area=(2, 6), t=["Producción Agroecológica", "Producción Agropecuaria"],
         cas="Me gustaría cultivar alimentos en el campo, mejor si son ecológicos"),
    dict(key="granja", area=(2, 0), t=["Producción Agropecuaria", "Producción Agroecológica"],
         cas="Me gustaría trabajar en una granja criando animales"),
    dict(key="caballos", area=(2, 7), t=["Actividades Ecuestres",
                                         "Conducción de Act. Físico-Deportivas en el Medio Natural"],
         cas="Me encantan los caballos y me gustaría cuidarlos y montarlos"),
    dict(key="acuicultura", area=(2, 0), t=["Cultivos Acuícolas"],
         cas="Me gustaría criar peces, mejillones y otros productos del mar"),
    dict(key="pescar", area=(2, 9), t=["Navegación y Pesca de Litoral"],
         cas="Me gustaría navegar y pescar en un barco"),
    dict(key="bucear", area=(2, 7), t=["Operaciones Subacuáticas e Hiperbáricas"],
         cas="Me gustaría bucear y hacer trabajos bajo el agua"),
    # 3 office and administration
    dict(key="documentos", area=(3, 0), t=["Gestión Administrativa"],
         cas="Me gusta organizar documentos, archivos y facturas"),
    dict(key="oficina", area=(3, 4), t=["Gestión Administrativa"],
         cas="Me gustaría trabajar en la oficina de una empresa y atender llamadas"),
    dict(key="ordenador_oficina", area=(3, 5), t=["Gestión Administrativa"],
         cas="Me gusta usar el ordenador para escribir, calcular y llevar cuentas"),
    # 4 commerce
    dict(key="tienda", area=(4, 0), t=["Actividades Comerciales"],
         cas="Me gustaría atender a los clientes de una tienda"),
    dict(key="escaparates", area=(4, 0), t=["Actividades Comerciales"],
         cas="Me gusta colocar productos y preparar escaparates"),
    dict(key="vender_alimentos", area=(4, 6), t=["Comercialización de Productos Alimentarios"],
         cas="Me gustaría vender alimentos en un mercado, una tienda o un súper"),
    dict(key="almacen", area=(4, 9), t=["Actividades Comerciales"],
         cas="Me gustaría organizar un almacén y los pedidos de los clientes"),
    # 5 computing, electricity and telecommunications
    dict(key="ordenadores", area=(5, 0), t=["Sistemas Microinformáticos y Redes"],
         cas="Me gusta montar, configurar y reparar ordenadores"),
    dict(key="redes", area=(5, 0), t=["Sistemas Microinformáticos y Redes",
                                      "Instalaciones de Telecomunicaciones"],
         cas="Me gustaría instalar redes y conexiones a internet en empresas"),
    dict(key="electricidad", area=(5, 1), t=["Instalaciones Eléctricas y Automáticas"],
         cas="Me gustaría hacer instalaciones eléctricas en viviendas y edificios"),
    dict(key="automatismos", area=(5, 1), t=["Instalaciones Eléctricas y Automáticas"],
         cas="Me interesa automatizar máquinas, puertas y sistemas de alarma"),
    dict(key="antenas", area=(5, 0), t=["Instalaciones de Telecomunicaciones"],
         cas="Me gustaría instalar antenas, telefonía y fibra óptica"),
    # 6 cooking and hospitality (hairdressing and beauty, also area 6, stand with the arts)
    dict(key="cocinar", area=(6, 0), t=["Cocina y Gastronomía"],
         cas="Me encanta cocinar y preparar platos nuevos"),
    dict(key="servir", area=(6, 4), t=["Servicios en Restauración"],
         cas="Me gustaría atender las mesas de un restaurante o una cafetería"),
    dict(key="cocteles", area=(6, 0), t=["Servicios en Restauración"],
         cas="Me gustaría preparar cafés y cócteles y atender la barra de un bar"),
    dict(key="pasteles", area=(6, 8), t=["Panadería, Repostería y Confitería"],
         cas="Me gustaría elaborar pan, pasteles y bombones"),
    dict(key="fabrica_alimentos", area=(8, 6), t=["Elaboración de Productos Alimenticios"],
         cas="Me interesa cómo se elaboran y envasan los alimentos en una fábrica"),
    dict(key="vino_aceite", area=(8, 2), t=["Aceites de Oliva y Vinos"],
         cas="Me gustaría elaborar vino o aceite de oliva"),
    # 7 health, sport, emergencies and care
    dict(key="hospital", area=(7, 0), t=["Cuidados Auxiliares de Enfermería"],
         cas="Me gustaría cuidar a enfermos en un hospital con médicos y enfermeros"),
    dict(key="ambulancia", area=(7, 9), t=["Emergencias Sanitarias"],
         cas="Me gustaría conducir una ambulancia y atender urgencias"),
    dict(key="farmacia", area=(7, 4), t=["Farmacia y Parafarmacia"],
         cas="Me gustaría trabajar en una farmacia atendiendo a la gente"),
    dict(key="catastrofes", area=(7, 0), t=["Emergencias y Protección Civil"],
         cas="Me gustaría apagar incendios y ayudar en accidentes y catástrofes"),
    dict(key="dependencia", area=(7, 0), t=["Atención a Personas en Situación de Dependencia"],
         cas="Me gustaría cuidar a personas mayores o con discapacidad"),
    dict(key="futbol", area=(7, 0), t=["Técnico Deportivo en Fútbol"],
         cas="Me gustaría entrenar a un equipo de fútbol"),
    dict(key="canasta", area=(7, 0), t=["Técnico Deportivo en Baloncesto",
                                        "Técnico Deportivo en Balonmano"],
         cas="Me gustaría entrenar a un equipo de baloncesto o de balonmano"),
    dict(key="atletismo", area=(7, 0), t=["Técnico Deportivo en Atletismo"],
         cas="Me gusta el atletismo y me gustaría entrenar a atletas"),
    dict(key="socorrismo", area=(7, 0), t=["Técnico Deportivo en Salvamento y Socorrismo"],
         cas="Me gustaría ser socorrista y enseñar a nadar"),
    dict(key="montana", area=(7, 2), t=["Técnico Deportivo en Media Montaña",
                                        "Conducción de Act. Físico-Deportivas en el Medio Natural"],
         cas="Me gustaría guiar rutas por la montaña"),
    dict(key="esqui", area=(7, 0), t=["Técnico Deportivo en Esquí Alpino"],
         cas="Me gustaría enseñar a esquiar"),
    dict(key="vela", area=(7, 2), t=["Técnico Deportivo en Vela con Aparejo Fijo"],
         cas="Me gustaría enseñar a navegar a vela"),
    # 8 chemistry, laboratory and water (the food industry statements stand with cooking)
    dict(key="laboratorio", area=(8, 7), t=["Operaciones de Laboratorio"],
         cas="Me gustaría hacer análisis y ensayos en un laboratorio"),
    dict(key="planta_quimica", area=(8, 1), t=["Planta Química"],
         cas="Me interesa cómo se fabrican los productos químicos en una planta"),
    dict(key="agua", area=(8, 2), t=["Redes y Estaciones de Tratamiento de Aguas"],
         cas="Me gustaría depurar el agua y cuidar que la del grifo sea potable"),
    # 9 vehicles and transport
    dict(key="motores", area=(9, 0), t=["Electromecánica de Vehículos Automóviles"],
         cas="Me gusta reparar motores y averías de coches y motos"),
    dict(key="carroceria", area=(9, 0), t=["Carrocería"],
         cas="Me gustaría arreglar y pintar la carrocería de los coches"),
    dict(key="maquinaria", area=(9, 1), t=["Electromecánica de Maquinaria"],
         cas="Me gustaría reparar tractores y maquinaria de obras"),
    dict(key="conducir", area=(9, 0), t=["Conducción de Vehículos de Transporte por Carretera"],
         cas="Me gustaría conducir camiones o autobuses"),
    dict(key="barcos", area=(9, 2),
         t=["Mant. y Control de la Maquinaria de Buques y Embarcaciones"],
         cas="Me gustaría cuidar los motores y las máquinas de los barcos"),
    # 0 art, design, image, sound and fashion
    dict(key="imprimir", area=(0, 0), t=["Impresión Gráfica", "Asistencia al Producto Gráfico Impreso"],
         cas="Me gustaría imprimir libros, revistas, carteles y envases"),
    dict(key="encuadernar", area=(0, 0), t=["Postimpresión y Acabados Gráficos"],
         cas="Me gusta encuadernar y dar los acabados a los trabajos impresos"),
    dict(key="maquetar", area=(0, 5), t=["Preimpresión Digital",
                                         "Asistencia al Producto Gráfico Impreso"],
         cas="Me gusta maquetar textos e imágenes con el ordenador"),
    dict(key="web", area=(0, 5), t=["Asistencia al Producto Gráfico Interactivo"],
         cas="Me gustaría crear contenidos para páginas web y aplicaciones"),
    dict(key="dj", area=(0, 0), t=["Vídeo Disc-Jockey y Sonido"],
         cas="Me gustaría pinchar música y trabajar con el sonido y el vídeo"),
    dict(key="belleza", area=(6, 0), t=["Estética y Belleza"],
         cas="Me gusta maquillar y hacer tratamientos de belleza"),
    dict(key="peluqueria", area=(6, 0), t=["Peluquería y Cosmética Capilar"],
         cas="Me gustaría cortar el pelo y crear peinados"),
    dict(key="coser", area=(0, 0), t=["Confección y Moda"],
         cas="Me gustaría coser, arreglar y crear ropa"),
    dict(key="zapatos", area=(0, 0), t=["Calzado y Complementos de Moda"],
         cas="Me gustaría fabricar zapatos, bolsos y complementos"),
    dict(key="barro", area=(0, 0), t=["Alfarería", "Fabricación de Productos Cerámicos"],
         cas="Me gusta modelar el barro y hacer piezas de cerámica"),
    dict(key="decorar_ceramica", area=(0, 0), t=["Decoración Cerámica"],
         cas="Me gustaría decorar cerámica con dibujos y esmaltes"),
    dict(key="joyas", area=(0, 1), t=["Joyería"],
         cas="Me gustaría diseñar y fabricar joyas"),
    dict(key="azulejos", area=(0, 1), t=["Fabricación de Productos Cerámicos"],
         cas="Me interesa fabricar azulejos, vajillas y sanitarios en una fábrica"),
]


def read_titles():
    """fp2 lines (Castilian), or None when the file is not there yet."""
    return common.read_lines(os.path.join(common.DATA, "cas", "fp2"))


def statements(titles):
    """The statements, each with its title line numbers, after checking every reference."""
    index = {t.strip(): n for n, t in enumerate(titles, 1) if t and not t.startswith("-")}
    out = []
    for st in STATEMENTS:
        st = dict(st)
        if len(st["area"]) != 2 or not all(0 <= a <= 9 for a in st["area"]):
            raise SystemExit(f"cuesgm {st['key']}: areas must be two digits")
        try:
            st["titles"] = [index[name] for name in st["t"]]
        except KeyError as e:
            raise SystemExit(f"cuesgm {st['key']}: no Grado Medio title {e} in fp2")
        out.append(st)
    pointing = {n: [] for n in index.values()}
    for s, st in enumerate(out, 1):
        for t in st["titles"]:
            pointing[t].append(s)
    for t, sts in pointing.items():
        if not sts:
            raise SystemExit(f"cuesgm: no statement points to the title {titles[t - 1]!r}")
        if len(sts) > 3:
            raise SystemExit(f"cuesgm: more than three statements point to {titles[t - 1]!r}")
    return out


def write_datfpmphp(titles, sts):
    path = os.path.join(common.DATA, "root", "datfpmphp")
    lines = common.read_lines(path)
    if lines is None or len(lines) != len(titles):
        raise SystemExit("datfpmphp is missing or does not have one line per fp2 line")
    pointing = {n: [] for n in range(1, len(titles) + 1)}
    for s, st in enumerate(sts, 1):
        for t in st["titles"]:
            pointing[t].append(s)
    out = []
    for n, line in enumerate(lines, 1):
        fields = (line.split(";") + ["0"] * 7)[:7]
        fields[4:7] = [str(x) for x in (pointing[n] + [0, 0, 0])[:3]]
        out.append(";".join(fields + line.split(";")[7:]))
    common.write_lines(path, out)
