"""ESO itineraries questionnaire: the questions of `cuestion` and the groups of `cuestioESO`.

Questions 1-35 (first part) are study habits and aptitudes; each belongs to one of the six
aptitude areas (rows 14-19 of cuestioESO, whose advice texts are itinerar lines 35-47):
14 organisation and study habits, 15 reading and written expression, 16 reasoning and
calculation, 17 attention and concentration, 18 motivation and perseverance, 19 initiative and
autonomy. A few aptitude questions also count for the itinerary groups they point to.

Questions 36 onwards (second part) are likes and interests, answered on the five-step scale
(Nada ... Mucho) with weight class 8 or 9; each counts for one or two itinerary groups 1-13
(the groups of itinerar lines 1-13).

Answer scales (text lines of textos): 2 = No/Sí, 3 = Muy mal/Regular/Bien/Muy bien,
4 = Nunca/A veces/A menudo/Siempre, 5 = Nada/Poco/Algo/Bastante/Mucho.
"""

# Each question: weight class, answer scale, groups, Castilian text (at most 48 characters).
FIRST_PART = [
    # 14 organisation and study habits
    dict(key="estudio_diario", w=5, s=4, g=[14],
         cas="Estudio un rato todos los días"),
    dict(key="horario", w=4, s=4, g=[14],
         cas="Sigo un horario fijo para estudiar"),
    dict(key="agenda", w=3, s=4, g=[14],
         cas="Apunto los deberes y las fechas de examen"),
    dict(key="margen_examen", w=5, s=4, g=[14],
         cas="Preparo los exámenes con varios días de margen"),
    dict(key="apuntes_orden", w=3, s=4, g=[14],
         cas="Llevo los apuntes y cuadernos ordenados"),
    # 15 reading and written expression
    dict(key="comprension", w=4, s=4, g=[15, 8],
         cas="Entiendo lo que leo a la primera"),
    dict(key="leer_gusto", w=3, s=4, g=[15, 8],
         cas="Leo libros por gusto, fuera de clase"),
    dict(key="redactar", w=4, s=3, g=[15, 7],
         cas="Redactar un trabajo o un texto se me da..."),
    dict(key="resumenes", w=4, s=4, g=[15],
         cas="Hago resúmenes y esquemas de los temas"),
    dict(key="ortografia", w=3, s=3, g=[15],
         cas="La ortografía se me da..."),
    dict(key="exponer", w=3, s=3, g=[15, 10],
         cas="Explicar un tema en voz alta se me da..."),
    # 16 reasoning and calculation
    dict(key="matematicas", w=5, s=3, g=[16, 3, 2],
         cas="Las matemáticas se me dan..."),
    dict(key="problemas_nuevos", w=4, s=4, g=[16],
         cas="Resuelvo problemas aunque sean nuevos para mí"),
    dict(key="calculo_mental", w=3, s=3, g=[16],
         cas="El cálculo mental se me da..."),
    dict(key="graficas", w=3, s=4, g=[16, 5],
         cas="Entiendo bien las gráficas y las tablas"),
    dict(key="porque", w=4, s=4, g=[16],
         cas="Busco el porqué de las cosas antes de memorizar"),
    dict(key="logica", w=3, s=3, g=[16],
         cas="Los problemas de lógica se me dan..."),
    # 17 attention and concentration
    dict(key="atiendo", w=5, s=4, g=[17],
         cas="Atiendo en clase sin distraerme"),
    dict(key="movil", w=4, s=4, g=[17],
         cas="Estudio sin mirar el móvil cada poco"),
    dict(key="una_hora", w=3, s=4, g=[17],
         cas="Aguanto una hora estudiando sin levantarme"),
    dict(key="reviso_examen", w=3, s=4, g=[17],
         cas="Repaso el examen antes de entregarlo"),
    dict(key="tomo_apuntes", w=3, s=4, g=[17],
         cas="Tomo apuntes mientras el profesor explica"),
    dict(key="ruido", w=2, s=4, g=[17],
         cas="Me concentro aunque haya ruido alrededor"),
    # 18 motivation and perseverance
    dict(key="seguir_estudiando", w=5, s=2, g=[18],
         cas="¿Quieres seguir estudiando después de la ESO?"),
    dict(key="esfuerzo", w=4, s=4, g=[18],
         cas="Me esfuerzo aunque una asignatura no me guste"),
    dict(key="tras_suspenso", w=4, s=4, g=[18],
         cas="Si suspendo, me pongo a estudiar más"),
    dict(key="termino", w=3, s=4, g=[18],
         cas="Termino lo que empiezo aunque me cueste"),
    dict(key="apruebo_todo", w=5, s=2, g=[18],
         cas="¿Sueles aprobar todas las asignaturas?"),
    dict(key="util", w=3, s=4, g=[18],
         cas="Pienso que lo que estudio me servirá"),
    # 19 initiative and autonomy
    dict(key="deberes_solo", w=4, s=4, g=[19],
         cas="Hago los deberes sin que nadie me lo recuerde"),
    dict(key="busco_info", w=3, s=4, g=[19],
         cas="Busco información por mi cuenta cuando dudo"),
    dict(key="pregunto", w=3, s=4, g=[19],
         cas="Pregunto al profesor cuando no entiendo algo"),
    dict(key="iniciativa_grupo", w=2, s=4, g=[19],
         cas="Tomo la iniciativa en los trabajos en grupo"),
    dict(key="reparto_tiempo", w=3, s=4, g=[19],
         cas="Decido yo cómo repartir mi tiempo de estudio"),
    dict(key="futuro_pensado", w=2, s=2, g=[19],
         cas="¿Has pensado qué estudiar después de 4.º?"),
]

# Second part, by itinerary group; the questions are asked interleaved (one of each group in
# turn) so that a group's questions do not come in a block.
SECOND_PART = {
    1: [  # life sciences, chemistry and environment
        dict(key="seres_vivos", w=9, g=[1, 4],
             cas="Me interesa cómo funcionan los seres vivos"),
        dict(key="laboratorio", w=8, g=[1, 4],
             cas="Me gustan los experimentos de laboratorio"),
        dict(key="medio_ambiente", w=8, g=[1],
             cas="Me preocupa cuidar el medio ambiente"),
        dict(key="plantas_animales", w=9, g=[1],
             cas="Me gustaría investigar plantas y animales"),
        dict(key="quimica", w=8, g=[1],
             cas="Me interesa la química de lo que nos rodea"),
        dict(key="campo", w=8, g=[1],
             cas="Me gusta observar la naturaleza en el campo"),
    ],
    2: [  # engineering, architecture and technology
        dict(key="maquinas", w=9, g=[2],
             cas="Me gusta saber cómo funcionan las máquinas"),
        dict(key="tecnologia", w=8, g=[2],
             cas="Me gusta la asignatura de Tecnología"),
        dict(key="edificios", w=9, g=[2],
             cas="Me gustaría diseñar edificios o puentes"),
        dict(key="programar", w=8, g=[2, 3],
             cas="Me gusta programar o montar circuitos"),
        dict(key="planos", w=8, g=[2],
             cas="Me gusta dibujar planos y piezas con precisión"),
        dict(key="vehiculos", w=8, g=[2],
             cas="Me interesan coches, aviones, trenes y robots"),
    ],
    3: [  # mathematics, physics and exact sciences
        dict(key="problemas_mates", w=9, g=[3, 2],
             cas="Me gusta resolver problemas de matemáticas"),
        dict(key="fisica", w=9, g=[3, 2],
             cas="Me interesa la física: fuerzas, energía, luz"),
        dict(key="acertijos", w=8, g=[3],
             cas="Me gustan los retos de lógica y los acertijos"),
        dict(key="universo", w=8, g=[3],
             cas="Me interesan el universo y la astronomía"),
        dict(key="datos", w=8, g=[3, 5],
             cas="Me gustaría trabajar con estadísticas y datos"),
    ],
    4: [  # health sciences
        dict(key="curar", w=9, g=[4],
             cas="Me gustaría curar o cuidar a personas enfermas"),
        dict(key="cuerpo", w=9, g=[4, 1],
             cas="Me interesa cómo funciona el cuerpo humano"),
        dict(key="hospital", w=9, g=[4],
             cas="Me veo trabajando en un hospital"),
        dict(key="nutricion", w=8, g=[4],
             cas="Me interesan la nutrición y los hábitos sanos"),
        dict(key="lesiones", w=8, g=[4],
             cas="Me gustaría ayudar a recuperarse de una lesión"),
        dict(key="medicamentos", w=8, g=[4, 1],
             cas="Me interesa cómo actúan los medicamentos"),
    ],
    5: [  # economics, business and administration
        dict(key="empresa_propia", w=9, g=[5],
             cas="Me gustaría crear y dirigir mi propia empresa"),
        dict(key="dinero", w=8, g=[5],
             cas="Me interesa cómo funcionan el dinero y la bolsa"),
        dict(key="cuentas", w=8, g=[5],
             cas="Me gusta llevar cuentas y presupuestos"),
        dict(key="vender", w=8, g=[5, 7],
             cas="Me gustaría vender y tratar con clientes"),
        dict(key="economia", w=8, g=[5],
             cas="Me interesa la asignatura de Economía"),
    ],
    6: [  # law, politics and social sciences
        dict(key="leyes", w=9, g=[6],
             cas="Me interesan las leyes y los derechos"),
        dict(key="debatir", w=8, g=[6, 7],
             cas="Me gusta debatir y defender mis opiniones"),
        dict(key="actualidad", w=8, g=[6, 7],
             cas="Sigo la actualidad política y social"),
        dict(key="justicia", w=9, g=[6],
             cas="Me gustaría trabajar en la justicia"),
        dict(key="desigualdad", w=8, g=[6, 10],
             cas="Me interesa por qué hay desigualdad social"),
    ],
    7: [  # communication, information and tourism
        dict(key="periodista", w=9, g=[7],
             cas="Me gustaría ser periodista o presentador/a"),
        dict(key="noticias", w=8, g=[7, 8],
             cas="Me gusta escribir noticias, blogs o reportajes"),
        dict(key="redes_publicidad", w=8, g=[7],
             cas="Me interesan las redes sociales y la publicidad"),
        dict(key="turismo", w=9, g=[7],
             cas="Me gustaría trabajar en turismo con viajeros"),
        dict(key="hablar_publico", w=8, g=[7],
             cas="Me gusta hablar en público y comunicar ideas"),
    ],
    8: [  # languages, literature and translation
        dict(key="novelas", w=9, g=[8],
             cas="Me gusta leer novelas, poesía o teatro"),
        dict(key="idiomas", w=9, g=[8],
             cas="Me gusta aprender idiomas extranjeros"),
        dict(key="traducir", w=8, g=[8],
             cas="Me gustaría traducir libros o películas"),
        dict(key="escribir_cuentos", w=8, g=[8],
             cas="Me gusta escribir cuentos o poemas"),
        dict(key="palabras", w=8, g=[8, 9],
             cas="Me interesa el origen de las palabras"),
    ],
    9: [  # history, geography, philosophy and art
        dict(key="historia", w=9, g=[9],
             cas="Me gusta la Historia y conocer el pasado"),
        dict(key="museos", w=8, g=[9, 11],
             cas="Me gusta visitar museos y monumentos"),
        dict(key="filosofia", w=8, g=[9],
             cas="Me hago preguntas sobre el sentido de la vida"),
        dict(key="mapas", w=8, g=[9],
             cas="Me gustan los mapas y conocer otros países"),
        dict(key="archivo", w=8, g=[9],
             cas="Me gustaría trabajar en un museo o un archivo"),
    ],
    10: [  # education, psychology and social work
        dict(key="ensenar", w=9, g=[10],
             cas="Me gustaría enseñar a niños o a jóvenes"),
        dict(key="conducta", w=9, g=[10],
             cas="Me interesa por qué actuamos como actuamos"),
        dict(key="ayudar_companeros", w=8, g=[10],
             cas="Me gusta ayudar a compañeros con problemas"),
        dict(key="dificultad", w=8, g=[10],
             cas="Me gustaría apoyar a personas en dificultad"),
        dict(key="explicar", w=8, g=[10],
             cas="Me gusta explicar las cosas a los demás"),
    ],
    11: [  # fine arts, design and image
        dict(key="dibujar", w=9, g=[11],
             cas="Me gusta dibujar y pintar"),
        dict(key="foto_video", w=8, g=[11, 7],
             cas="Me gustan la fotografía y el vídeo"),
        dict(key="disenar", w=9, g=[11],
             cas="Me gustaría diseñar carteles, logos o webs"),
        dict(key="plastica", w=8, g=[11],
             cas="Me gusta la asignatura de Plástica"),
        dict(key="formas", w=8, g=[11, 13],
             cas="Me fijo en la moda, los colores y las formas"),
    ],
    12: [  # music, dance and performing arts
        dict(key="instrumento", w=9, g=[12],
             cas="Me gusta tocar un instrumento o cantar"),
        dict(key="bailar", w=8, g=[12],
             cas="Me gusta bailar"),
        dict(key="actuar", w=9, g=[12],
             cas="Me gustaría actuar en teatro o en cine"),
        dict(key="musica", w=8, g=[12],
             cas="Me gusta la asignatura de Música"),
        dict(key="espectaculos", w=8, g=[12],
             cas="Me gustaría trabajar en espectáculos"),
    ],
    13: [  # applied arts, crafts and creative trades
        dict(key="manualidades", w=9, g=[13],
             cas="Me gustan los trabajos manuales cuidadosos"),
        dict(key="joyas", w=9, g=[13],
             cas="Me gustaría crear joyas, cerámica o muebles"),
        dict(key="coser", w=8, g=[13],
             cas="Me gusta coser, decorar o reparar objetos"),
        dict(key="materiales", w=8, g=[13],
             cas="Me gusta trabajar la madera, el barro o el metal"),
        dict(key="oficio", w=8, g=[13],
             cas="Prefiero aprender un oficio a estudiar teoría"),
    ],
}


def questions():
    """All questions in file order, each with its number."""
    out = [dict(q) for q in FIRST_PART]
    assert len(out) == 35, len(out)
    pending = {g: list(qs) for g, qs in SECOND_PART.items()}
    while any(pending.values()):
        for g in sorted(pending):
            if pending[g]:
                q = dict(pending[g].pop(0))
                q["s"] = 5
                out.append(q)
    for n, q in enumerate(out, 1):
        q["n"] = n
    return out


def group_rows(qs):
    rows = {k: [] for k in range(1, 21)}
    for q in qs:
        for g in q["g"]:
            rows[g].append(q["n"])
    return rows
