"""Castilian content of the four artistic-studies files. Schools are real; the specialities
listed for each school and the telephone column ("consultar": ask the school) are not
verified here. Web addresses are given only where known; otherwise the ministry's register of
schools, where every school can be looked up."""

REGISTER = "http://www.educacion.gob.es/centros/"
# Telephone column of the school lines (at most 9 characters): "ask the school".
ASK = "consultar"

ARTESPLAS_TITLES = [
    "ENSEÑANZAS DE ARTES PLÁSTICAS Y DISEÑO",
    "",
    "- Ciclos formativos de grado medio: título de Técnico de",
    "  Artes Plásticas y Diseño. Acceso: título de ESO y prueba",
    "  específica (o prueba de madurez y específica a los 17).",
    "- Ciclos formativos de grado superior: título de Técnico",
    "  Superior de Artes Plásticas y Diseño. Acceso: Bachiller",
    "  y prueba específica (exentos: Bachillerato de Artes).",
    "- Estudios superiores de Diseño: Título Superior de",
    "  Diseño (gráfico, interiores, moda, producto), 240 ECTS.",
    "- Estudios superiores de Artes Plásticas: Título Superior",
    "  de Artes Plásticas en Cerámica o en Vidrio, 240 ECTS.",
    "- Estudios superiores de Conservación y Restauración de",
    "  Bienes Culturales, 240 ECTS.",
    "  Los títulos superiores equivalen a un grado universitario.",
]

ARTESPLAS_SPECIALITIES = [
    "Especialidades", "Diseño gráfico", "Diseño de interiores", "Diseño de moda",
    "Diseño de producto", "Cerámica", "Vidrio", "Conservación y restauración",
    "Ilustración", "Fotografía", "Gráfica publicitaria", "Animación", "Joyería artística",
    "Escultura aplicada", "Ebanistería artística", "Artes del libro", "Cómic",
]

# (community, short name <= 22, town and province, specialities)
ARTESPLAS_SCHOOLS = [
    (1, "EA de Almería", "Almería", [1, 2, 9]),
    (1, "EA de Granada", "Granada", [1, 2, 12, 15]),
    (1, "EA José Nogué", "Jaén", [1, 10, 13]),
    (1, "EA San Telmo", "Málaga", [1, 2, 8, 9]),
    (1, "EA de Sevilla", "Sevilla", [1, 2, 4, 13]),
    (2, "ESD de Aragón", "Zaragoza", [1, 2, 3, 4]),
    (2, "EA de Zaragoza", "Zaragoza", [1, 8, 9, 13]),
    (2, "ESCRBC de Aragón", "Huesca", [7]),
    (3, "ES de Arte de Asturias", "Avilés (Asturias)", [1, 2, 4, 7]),
    (3, "EA de Oviedo", "Oviedo (Asturias)", [1, 2, 12]),
    (4, "EASD Illes Balears", "Palma (Illes Balears)", [1, 2, 4, 8]),
    (5, "EASD Fernando Estévez", "Santa Cruz de Tenerife", [1, 2, 8, 9]),
    (5, "EASD Gran Canaria", "Las Palmas de Gran Canaria", [1, 2, 3, 9]),
    (6, "EA Número Uno", "Reocín (Cantabria)", [1, 2, 13]),
    (7, "EA Pedro Almodóvar", "Ciudad Real", [1, 2, 9]),
    (7, "EA de Talavera", "Talavera de la Reina (Toledo)", [5, 1]),
    (7, "EA de Toledo", "Toledo", [1, 2, 7, 14]),
    (8, "EASD de Burgos", "Burgos", [1, 2, 3, 4]),
    (8, "ES del Vidrio", "La Granja de San Ildefonso (Segovia)", [6]),
    (8, "EA de Valladolid", "Valladolid", [1, 2, 7]),
    (9, "Escola Massana", "Barcelona", [1, 2, 4, 8, 12]),
    (9, "Escola Llotja", "Barcelona", [1, 2, 3, 13]),
    (9, "ESCRBC de Catalunya", "Barcelona", [7]),
    (9, "Escola de Ceràmica", "La Bisbal d'Empordà (Girona)", [5]),
    (9, "EASD d'Olot", "Olot (Girona)", [1, 2, 4]),
    (10, "EA Adelardo Covarsí", "Badajoz", [1, 2, 12]),
    (10, "EASD de Mérida", "Mérida (Badajoz)", [1, 2, 4]),
    (11, "EASD Pablo Picasso", "A Coruña", [1, 2, 4, 8]),
    (11, "EASD Ramón Falcón", "Lugo", [1, 2]),
    (11, "ESCRBC de Galicia", "Pontevedra", [7]),
    (11, "EASD Mestre Mateo", "Santiago de Compostela (A Coruña)", [1, 2, 3]),
    (12, "ESD de La Rioja", "Logroño (La Rioja)", [1, 2, 4, 8]),
    (13, "ESD de Madrid", "Madrid", [1, 2, 3, 4]),
    (13, "ESCRBC de Madrid", "Madrid", [7]),
    (13, "EA La Palma", "Madrid", [1, 8, 9, 16]),
    (13, "EA Francisco Alcántara", "Madrid", [5]),
    (13, "EA Diez", "Madrid", [1, 2, 8, 11]),
    (14, "ESD de Murcia", "Murcia", [1, 2, 3, 4]),
    (14, "EA de Murcia", "Murcia", [1, 8]),
    (15, "EA de Pamplona", "Pamplona (Navarra)", [1, 2, 9]),
    (16, "EASD d'Alcoi", "Alcoi (Alicante)", [1, 2, 4, 8]),
    (16, "EASD de Alicante", "Alicante", [1, 2, 3, 4]),
    (16, "EASD de Castellón", "Castellón de la Plana", [1, 2, 3, 4]),
    (16, "ES de Cerámica", "Manises (Valencia)", [5]),
    (16, "ES de Cerámica", "L'Alcora (Castellón)", [5]),
    (16, "EASD de Orihuela", "Orihuela (Alicante)", [1, 2, 8]),
    (16, "EASD de Valencia", "Valencia", [1, 2, 3, 4, 9]),
    (17, "EASD Vitoria-Gasteiz", "Vitoria-Gasteiz (Álava)", [1, 2, 12]),
    (19, "EA Miguel Marmolejo", "Melilla", [1, 2]),
]

MUSICA_TITLES = [
    "ENSEÑANZAS DE MÚSICA",
    "",
    "- Enseñanzas elementales: cuatro cursos en conservatorios",
    "  y escuelas de música, desde los 8 años.",
    "- Enseñanzas profesionales: seis cursos en conservatorios",
    "  profesionales; acceso con prueba específica. El título",
    "  profesional de Música, con las materias comunes del",
    "  Bachillerato, da el título de Bachiller.",
    "- Enseñanzas superiores: Título Superior de Música, 240",
    "  ECTS, en conservatorios superiores; acceso con el título",
    "  de Bachiller (o prueba de madurez a los 18) y prueba",
    "  específica. Equivale a un grado universitario.",
]
MUSICA_SPECIALITIES = [
    "Especialidades del Título Superior de Música",
    "- Composición",
    "- Dirección (de coro, de orquesta)",
    "- Interpretación: canto, piano, guitarra, cuerda, viento,",
    "  percusión, instrumentos de música antigua, jazz,",
    "  flamenco, música tradicional",
    "- Musicología",
    "- Pedagogía (del lenguaje y la educación musical, del",
    "  instrumento)",
    "- Producción y gestión",
    "- Sonología",
]
# (community, school, web address or None)
MUSICA_SCHOOLS = [
    (1, "CSM de Córdoba", None), (1, "CSM de Granada", None), (1, "CSM de Jaén", None),
    (1, "CSM de Málaga", None), (1, "CSM de Sevilla", None),
    (2, "CSM de Aragón", None),
    (3, "CSM del Principado", None),
    (4, "CSM Illes Balears", None),
    (5, "CSM de Canarias", None),
    (8, "CSM Castilla y León", None),
    (9, "ESMUC", "http://www.esmuc.cat"),
    (9, "Conservatori del Liceu", "http://www.conservatoriliceu.es"),
    (10, "CSM de Badajoz", None),
    (11, "CSM da Coruña", None), (11, "CSM de Vigo", None),
    (13, "RCSM de Madrid", "http://www.rcsmm.eu"),
    (14, "CSM de Murcia", None),
    (15, "CSM de Navarra", None),
    (16, "CSM de Alicante", None), (16, "CSM de Castellón", None),
    (16, "CSM de Valencia", None),
    (17, "Musikene", "http://www.musikene.eus"),
]

DANZA_TITLES = [
    "ENSEÑANZAS DE DANZA",
    "",
    "- Enseñanzas elementales: cuatro cursos, desde los 8 años.",
    "- Enseñanzas profesionales: seis cursos en conservatorios",
    "  profesionales de danza; acceso con prueba específica.",
    "- Enseñanzas superiores: Título Superior de Danza, 240",
    "  ECTS; acceso con el título de Bachiller (o prueba de",
    "  madurez a los 18) y prueba específica.",
]
DANZA_SPECIALITIES = [
    "Especialidades profesionales: danza clásica, danza",
    "española, danza contemporánea y baile flamenco.",
    "Especialidades superiores: pedagogía de la danza y",
    "coreografía e interpretación.",
]
DANZA_SCHOOLS = [
    "- Andalucía",
    "  Conservatorio Superior de Danza Ángel Pericet, Málaga",
    "- Cataluña",
    "  Conservatori Superior de Dansa (Institut del Teatre),",
    "  Barcelona",
    "- Madrid",
    "  Conservatorio Superior de Danza María de Ávila, Madrid",
    "- Comunitat Valenciana",
    "  Conservatorio Superior de Danza de Valencia",
    "  Conservatorio Superior de Danza de Alicante",
    "- Conservatorios profesionales de danza",
    "  En todas las comunidades autónomas: consultar el",
    "  registro de centros del Ministerio de Educación.",
]

DRAMATICO_TITLES = [
    "ENSEÑANZAS DE ARTE DRAMÁTICO",
    "",
    "- Título Superior de Arte Dramático, 240 ECTS (equivale a",
    "  un grado universitario), en escuelas superiores de arte",
    "  dramático. Acceso: título de Bachiller (o prueba de",
    "  madurez a los 18) y prueba específica.",
]
DRAMATICO_SPECIALITIES = [
    "Especialidades",
    "- Interpretación (textual, gestual, musical, objetos)",
    "- Dirección escénica y dramaturgia",
    "- Escenografía",
]
# Line after f2 (not shown by the places view).
DRAMATICO_PLACES_HEADING = "Especialidades de las escuelas"
# Speciality names 0-7 of the places view (0 heads each school's list).
DRAMATICO_PLACE_SPECIALITIES = [
    "Especialidades:", "Interpretación textual", "Interpretación gestual",
    "Interpretación musical", "Interpretación con objetos", "Dirección escénica",
    "Dramaturgia", "Escenografía",
]
# (name <= 25, specialities, web address or None)
DRAMATICO_SCHOOLS = [
    ("ESAD de Córdoba", "15", None),
    ("ESAD de Málaga", "1256", None),
    ("ESAD de Sevilla", "1257", None),
    ("ESAD de Aragón", "12", None),
    ("ESAD del Principado", "125", None),
    ("ESAD Illes Balears", "12", None),
    ("Esc. de Actores Canarias", "12", None),
    ("ESAD de Castilla y León", "1256", None),
    ("Institut del Teatre", "1234567", "http://www.institutdelteatre.cat"),
    ("ESAD de Extremadura", "15", None),
    ("ESAD de Galicia", "1256", None),
    ("RESAD", "1234567", "http://www.resad.es"),
    ("ESAD de Murcia", "1256", None),
    ("ESAD de Valencia", "1257", None),
    ("Dantzerti", "12", None),
]
