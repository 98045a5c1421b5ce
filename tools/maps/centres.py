"""The FP centre lists lu1..lu4.

Towns are real; the centres in them are illustrative. The real per-centre lists are not
available here, so no centre carries a real school's name: each is "Centro FP n.º N" ("CFP N"
where only 8 characters are left), N running through all four lists, so that no name is shared
by two centres. Their kind (public, state-funded private, private) is drawn in turn from the
pools of school names of each region below; the names of the pools are not written.

Line layout (60 characters at most, `ReadListFile` width 60):
  column 1       the province code character
  columns 2-45   the centre's name: its town (17 characters, or 35 for the provinces with long
                 town keys) then the centre; in Catalonia and Madrid column 45 is the area
                 character that, after the province code, forms the area code of the centre
  columns 46-54  the second column: the kind of centre ("Público", "Concert.", "Privado")

Line order is stable: the FP place files refer to centres by line number, so new centres go
at the end of their province block only when the place files are regenerated with them."""

from places import (BARCELONES, BARCELONES_ENTRIES, COMARCAS, LONG_TOWN_KEYS, PROVINCES,
                    catalan_area_codes, madrid_area_code, province_key)

PUBLIC, CONCERTADO, PRIVATE = "Público", "Concert.", "Privado"

# ------------------------------------------------------------------ name pools (public centres)
CAST = [
    "IES Miguel de Cervantes", "IES Antonio Machado", "IES Ramón y Cajal", "IES Juan de la Cierva",
    "IES Severo Ochoa", "IES Isaac Peral", "IES Leonardo da Vinci", "IES Gregorio Marañón",
    "IES Francisco de Goya", "IES Luis Vives", "IES Clara Campoamor", "IES María Moliner",
    "IES Ortega y Gasset", "IES Alfonso X el Sabio", "IES Jorge Juan", "IES Europa",
    "IES Politécnico", "IES Emilia Pardo Bazán", "IES Margarita Salas", "IES Rosa Chacel",
    "IES García Lorca", "IES Blas de Otero", "IES Cristóbal Colón", "IES Juan de Herrera",
    "IES Lope de Vega", "IES Santa Teresa", "IES Vicente Aleixandre", "IES Miguel Hernández",
    "IES Camilo José Cela", "IES Carmen Martín Gaite", "IES Juan Gris", "IES Pío Baroja",
    "IES Rafael Alberti", "IES Benito Pérez Galdós", "IES Jaime Ferrán", "IES Gaspar Sanz",
]
ANDALUSIA = [
    "IES Al-Ándalus", "IES Averroes", "IES Murillo", "IES Gustavo Adolfo Bécquer",
    "IES Juan Ramón Jiménez", "IES Blas Infante", "IES Luis Cernuda", "IES Fernando de los Ríos",
    "IES Maimónides", "IES Guadalquivir", "IES Sierra Morena", "IES Manuel de Falla",
    "IES Julio Verne", "IES Ibn Firnás", "IES Antonio Machado", "IES Politécnico",
    "IES Severo Ochoa", "IES Ramón y Cajal", "IES Miguel Hernández", "IES Vicente Aleixandre",
]
ARAGON = [
    "IES Miguel Servet", "IES Ramón Pignatelli", "IES Pirámide", "IES Sierra de Guara",
    "IES Santiago Hernández", "IES Segundo de Chomón", "IES Martínez Vargas", "IES Pablo Serrano",
    "IES Joaquín Costa", "IES Mor de Fuentes", "IES Francisco de Goya", "IES Politécnico",
    "IES Ramón y Cajal", "IES María Moliner", "IES Luis Buñuel",
]
ASTURIAS = [
    "IES Jovellanos", "IES Padre Feijoo", "IES Alfonso II", "IES Leopoldo Alas Clarín",
    "IES Aramo", "IES Rosario de Acuña", "IES Pando", "IES Severo Ochoa", "IES Número 1",
    "IES Doctor Fleming", "IES La Magdalena", "IES Carreño Miranda", "IES Bernaldo de Quirós",
]
BALEARIC = [
    "IES Ramon Llull", "IES Joan Alcover", "IES Antoni Maura", "IES Berenguer d'Anoia",
    "IES Guillem Sagrera", "IES Marc Ferrer", "IES Josep Maria Llompart", "IES Juníper Serra",
    "IES Francesc de Borja Moll", "IES Mossèn Alcover", "IES Sa Blanca Dona",
    "IES Maria Àngels Cardona", "IES Arxiduc Lluís Salvador", "IES Damià Huguet",
]
CANARY = [
    "IES Pérez Galdós", "IES Viera y Clavijo", "IES Tomás Morales", "IES César Manrique",
    "IES Agustín de Betancourt", "IES Domingo Pérez Minik", "IES Santa María de Guía",
    "IES Mesa y López", "IES Cruz de Piedra", "IES Puerto de la Cruz", "IES Virgen de Candelaria",
    "IES Teobaldo Power", "IES Blas Cabrera Felipe", "IES Alonso Quesada",
]
GALICIAN = [
    "IES Rosalía de Castro", "IES Castelao", "IES Curros Enríquez", "IES Álvaro Cunqueiro",
    "IES Otero Pedrayo", "IES Manuel Murguía", "IES Eduardo Pondal", "IES Ramón Cabanillas",
    "IES Xelmírez", "IES Ánxel Fole", "IES Celso Emilio Ferreiro", "IES Antón Losada",
    "IES Lois Peña Novo", "IES María Casares", "IES Ramón Piñeiro", "IES Manuel Antonio",
    "CIFP Politécnico", "IES Fernando Blanco",
]
BASQUE = [
    "IES Koldo Mitxelena BHI", "IES Lauaxeta BHI", "IES Xabier Zubiri BHI", "IES Axular BHI",
    "IES Miguel Unamuno BHI", "IES Elhuyar BHI", "IES Barandiaran BHI", "IES Orixe BHI",
    "IES Lizardi BHI", "IES Txillardegi BHI", "IES Aresti BHI", "IES Mendebaldea BHI",
    "IES Ibaialde BHI", "IES Uribe Kosta BHI", "IES Zubiaurre BHI", "IES Lekaroz BHI",
]
CATALAN = [
    "Institut Joan Oró", "Institut Pompeu Fabra", "Institut Ramon Muntaner",
    "Institut Narcís Monturiol", "Institut Vicens Vives", "Institut Antoni Gaudí",
    "Institut Salvador Espriu", "Institut Mercè Rodoreda", "Institut Josep Pla",
    "Institut Ramon Llull", "Institut Joan Maragall", "Institut Martí i Franquès",
    "Institut Ernest Lluch", "Institut Jaume Balmes", "Institut Pau Casals",
    "Institut Montserrat Roig", "Institut Carles Riba", "Institut Jacint Verdaguer",
    "Institut Joan Coromines", "Institut Frederic Mompou", "Institut Rafael Campalans",
]
VALENCIAN = [
    "IES Joanot Martorell", "IES Ausiàs March", "IES Lluís Vives", "IES Joan Fuster",
    "IES Vicent Andrés Estellés", "IES Joaquín Sorolla", "IES Blasco Ibáñez", "IES Gabriel Miró",
    "IES Jaume I", "IES Francesc Ribalta", "IES Miguel Hernández", "IES Azorín",
    "IES Sant Vicent Ferrer", "IES Josep Iborra", "IES Enric Valor", "IES Isabel de Villena",
    "IES Tirant lo Blanc", "IES Politècnic",
]
NAVARRE = [
    "IES Plaza de la Cruz", "IES Navarro Villoslada", "IES Benjamín de Tudela",
    "IES Tierra Estella", "IES Sancho III el Mayor", "IES Iturrama", "IES Huarte de San Juan",
    "IES Marqués de Villena", "IES Ribera del Arga", "IES Basoko",
]

# state-funded private (concertado) and private centres
RELIGIOUS = [
    "Colegio Salesianos", "Colegio La Salle", "Colegio Maristas", "Colegio San José",
    "Centro San Viator", "Colegio Santa Teresa", "Colegio Sagrado Corazón", "Colegio Escolapios",
    "Colegio San Ignacio", "Colegio Virgen del Pilar", "Colegio Santa Ana", "Colegio Vedruna",
]
RELIGIOUS_CA = [
    "Escola La Salle", "Escola Pia", "Salesians", "Escola Maristes", "Jesuïtes",
    "Escola Sant Josep", "Escola Sagrat Cor", "Escola Santa Anna", "Escola Vedruna",
]
RELIGIOUS_GL = [
    "Colexio Salesianos", "Colexio La Salle", "Colexio Maristas", "Colexio San José",
    "Colexio Sagrado Corazón", "Colexio Vedruna",
]
PRIVATE_POOL = [
    "Centro Privado FP Atenea", "Centro Privado FP Minerva", "Centro Privado FP Orión",
    "Centro Privado FP Vértice", "Centro Privado FP Ágora",
]
PRIVATE_POOL_CA = ["Centre Privat FP Atenea", "Centre Privat FP Minerva", "Centre Privat FP Òrrius",
                   "Centre Privat FP Vèrtex"]

# short names for the provinces whose town key takes 35 characters (9 characters; 8 where the
# area character follows)
SHORT_CAST = ["IES Goya", "IES Lope", "IES Gris", "IES Cela", "IES Prim", "IES Tajo", "IES Sol",
              "La Salle", "IES Ríos", "IES Mora", "IES Vela", "Maristas", "IES Ebro", "IES Luna",
              "Calasanz", "IES Mar", "IES Sur", "IES Faro", "IES Rosa", "Jesuitas"]
SHORT_CAST9 = ["IES Cajal", "IES Lorca", "IES Ochoa", "IES Mutis", "IES Tirso", "IES Larra",
               "IES Darío", "IES Colón"] + SHORT_CAST
SHORT_CA = ["INS Miró", "INS Dalí", "INS Oró", "INS Pla", "INS Foix", "INS Riba", "INS Sert",
            "INS Roig", "La Salle", "INS Milà", "INS Vila", "INS Cuní", "INS Rius", "Maristes",
            "INS Gual", "INS Puig", "INS Mas", "Jesuïtes", "INS Sala", "INS Vall", "Esc. Pia"]
SHORT_VAL = ["IES Vives", "IES March", "IES Turia", "IES Fuster", "IES Valor", "IES Miró",
             "La Salle", "IES Llull", "IES Serra", "IES Mar", "IES Sorolla", "Maristas",
             "IES Jaume", "IES Ribera"]
SHORT_VAL = [n for n in SHORT_VAL if len(n) <= 9]

SHORT_RELIGIOUS = {"La Salle", "Maristas", "Calasanz", "Jesuitas", "Maristes", "Jesuïtes",
                   "Esc. Pia"}


def mixed(public, religious, private, every=4, private_every=9):
    """Public names with a state-funded religious one after every `every` and a private one after
    every `private_every`."""
    out, r, p = [], 0, 0
    for k, n in enumerate(public):
        out.append(n)
        if k % every == every - 1 and religious:
            out.append(religious[r % len(religious)])
            r += 1
        if k % private_every == private_every - 1 and private:
            out.append(private[p % len(private)])
            p += 1
    return out


def kind_of(name):
    if name.startswith("Centro Privado") or name.startswith("Centre Privat"):
        return PRIVATE
    if name in SHORT_RELIGIOUS or any(name == n for n in RELIGIOUS + RELIGIOUS_CA + RELIGIOUS_GL):
        return CONCERTADO
    return PUBLIC


POOL_CAST = mixed(CAST, RELIGIOUS, PRIVATE_POOL)
POOL_AND = mixed(ANDALUSIA, RELIGIOUS, PRIVATE_POOL)
POOL_ARA = mixed(ARAGON, RELIGIOUS, PRIVATE_POOL)
POOL_AST = mixed(ASTURIAS, RELIGIOUS, PRIVATE_POOL)
POOL_BAL = mixed(BALEARIC, RELIGIOUS, PRIVATE_POOL, every=5)
POOL_CAN = mixed(CANARY, RELIGIOUS, PRIVATE_POOL)
POOL_GAL = mixed(GALICIAN, RELIGIOUS_GL, PRIVATE_POOL)
POOL_PV = mixed(BASQUE, RELIGIOUS, PRIVATE_POOL, every=3)
POOL_CAT = mixed(CATALAN, RELIGIOUS_CA, PRIVATE_POOL_CA)
POOL_VAL = mixed(VALENCIAN, RELIGIOUS, PRIVATE_POOL)
POOL_NAV = mixed(NAVARRE, RELIGIOUS, PRIVATE_POOL)

# ------------------------------------------------------------------ towns per province
# Each province: list of (town, number of centres[, area]) in list order; towns are grouped.
# The area is a comarca region (Catalonia), a Barcelonès entry number (42..) or a Madrid
# region (1..28).

T = {}

# ---- lu1
T["11"] = (POOL_BAL, [("Palma", 8), ("Manacor", 2), ("Inca", 2), ("Llucmajor", 1), ("Calvià", 1),
                     ("Marratxí", 1), ("Felanitx", 1), ("Sóller", 1), ("Alcúdia", 1),
                     ("Eivissa", 2), ("Sant Antoni", 1), ("Santa Eulària", 1), ("Maó", 2),
                     ("Ciutadella", 1)])
T["12"] = (POOL_CAST, [("Ávila", 4), ("Arévalo", 2), ("Arenas S. Pedro", 1),
                       ("El Barco de Ávila", 1), ("Navas del Marqués", 1), ("Piedrahíta", 1)])
T["13"] = (POOL_CAST, [("Burgos", 6), ("Aranda de Duero", 3), ("Miranda de Ebro", 3),
                       ("Briviesca", 1), ("Medina de Pomar", 1), ("Lerma", 1), ("Villarcayo", 1),
                       ("Salas Infantes", 1)])
T["14"] = (POOL_NAV, [("Pamplona", 7), ("Burlada", 1), ("Barañáin", 1), ("Villava", 1),
                      ("Huarte", 1), ("Tudela", 3), ("Estella-Lizarra", 2), ("Tafalla", 2),
                      ("Sangüesa", 1), ("Lumbier", 1), ("Altsasu/Alsasua", 1), ("Elizondo", 1),
                      ("Peralta", 1), ("Lodosa", 1), ("Cintruénigo", 1)])
T["15"] = (POOL_GAL, [("A Coruña", 6), ("Santiago", 4), ("Ferrol", 3), ("Narón", 1),
                      ("Carballo", 1), ("Betanzos", 1), ("Ribeira", 1), ("Noia", 1), ("Arteixo", 1),
                      ("Culleredo", 1), ("Oleiros", 1), ("Cee", 1), ("Ordes", 1), ("As Pontes", 1),
                      ("Boiro", 1)])
T["16"] = (POOL_ARA, [("Huesca", 4), ("Monzón", 2), ("Barbastro", 2), ("Jaca", 2), ("Fraga", 1),
                      ("Sabiñánigo", 1), ("Binéfar", 1), ("Graus", 1), ("Aínsa", 1)])
T["17"] = (POOL_CAST, [("León", 6), ("Ponferrada", 4), ("S.Andrés Rabanedo", 1), ("Astorga", 2),
                       ("La Bañeza", 1), ("Villablino", 1), ("Bembibre", 1), ("Sahagún", 1),
                       ("Valencia Don Juan", 1), ("Cistierna", 1), ("La Robla", 1)])
T["18"] = (POOL_GAL, [("Lugo", 5), ("Monforte de Lemos", 2), ("Viveiro", 1), ("Vilalba", 1),
                      ("Burela", 1), ("Sarria", 1), ("Chantada", 1), ("Foz", 1), ("Ribadeo", 1),
                      ("A Fonsagrada", 1)])
T["19"] = (POOL_GAL, [("Ourense", 6), ("O Barco", 2), ("Verín", 1), ("O Carballiño", 1),
                      ("Xinzo de Limia", 1), ("Ribadavia", 1), ("Celanova", 1), ("A Rúa", 1)])
T["1A"] = (POOL_CAST, [("Palencia", 5), ("Aguilar de Campoo", 1), ("Guardo", 1),
                       ("Venta de Baños", 1), ("Carrión Condes", 1), ("Saldaña", 1),
                       ("Cervera Pisuerga", 1)])
T["1B"] = (POOL_GAL, [("Pontevedra", 5), ("Vigo", 8), ("Vilagarcía", 2), ("Redondela", 1),
                      ("Cangas", 1), ("Marín", 1), ("Ponteareas", 1), ("Lalín", 1), ("O Porriño", 1),
                      ("Tui", 1), ("Sanxenxo", 1), ("A Estrada", 1), ("Cambados", 1), ("Bueu", 1),
                      ("Moaña", 1)])
T["1D"] = (POOL_CAST, [("Salamanca", 7), ("Béjar", 2), ("Ciudad Rodrigo", 2),
                       ("Sta. Marta Tormes", 1), ("Peñaranda", 1), ("Guijuelo", 1),
                       ("Vitigudino", 1), ("Alba de Tormes", 1), ("Ledesma", 1)])
T["1E"] = (POOL_CAST, [("Segovia", 4), ("Cuéllar", 2), ("El Espinar", 1), ("La Granja", 1),
                       ("Cantalejo", 1), ("Riaza", 1), ("Sepúlveda", 1)])
T["1F"] = (POOL_CAST, [("Soria", 4), ("Almazán", 1), ("El Burgo de Osma", 1), ("Ágreda", 1),
                       ("San Leonardo", 1), ("Ólvega", 1)])
T["1G"] = (POOL_CAST, [("Valladolid", 9), ("Medina del Campo", 2), ("Laguna de Duero", 2),
                       ("Tordesillas", 1), ("Peñafiel", 1), ("Medina de Rioseco", 1), ("Íscar", 1),
                       ("Tudela de Duero", 1), ("Arroyo", 1)])
T["1H"] = (POOL_CAST, [("Zamora", 5), ("Benavente", 2), ("Toro", 1), ("Puebla Sanabria", 1),
                       ("Alcañices", 1), ("Fuentesaúco", 1), ("Villalpando", 1)])
T["1I"] = (POOL_ARA, [("Teruel", 4), ("Alcañiz", 2), ("Andorra", 1), ("Calamocha", 1),
                      ("Utrillas", 1), ("Monreal del Campo", 1), ("Valderrobres", 1),
                      ("Mora de Rubielos", 1)])
T["1J"] = (SHORT_CAST9, [("Zaragoza - Casco Histórico", 2), ("Zaragoza - Centro", 2),
                         ("Zaragoza - Delicias", 3), ("Zaragoza - Universidad", 2),
                         ("Zaragoza - San José", 2), ("Zaragoza - Las Fuentes", 1),
                         ("Zaragoza - La Almozara", 1), ("Zaragoza - Oliver-Valdefierro", 1),
                         ("Zaragoza - Torrero-La Paz", 1), ("Zaragoza - Actur-Rey Fernando", 2),
                         ("Zaragoza - El Rabal", 2), ("Zaragoza - Casablanca", 1),
                         ("Zaragoza - Miralbueno", 1), ("Zaragoza - Santa Isabel", 1),
                         ("Calatayud", 2), ("Ejea de los Caballeros", 2), ("Tarazona", 2),
                         ("Caspe", 1), ("Utebo", 1), ("La Almunia de Doña Godina", 1), ("Zuera", 1),
                         ("Borja", 1), ("Cariñena", 1), ("Alagón", 1), ("Tauste", 1),
                         ("Daroca", 1)])
T["1K"] = (POOL_AST, [("Oviedo", 6), ("Gijón", 7), ("Avilés", 4), ("Mieres", 2), ("Langreo", 2),
                      ("Pola de Siero", 1), ("El Entrego", 1), ("Piedras Blancas", 1), ("Llanes", 1),
                      ("Cangas del Narcea", 1), ("Luarca", 1), ("Navia", 1), ("Villaviciosa", 1),
                      ("Grado", 1), ("Pola de Lena", 1), ("Cabañaquinta", 1), ("Ribadesella", 1),
                      ("Tineo", 1), ("Cangas de Onís", 1), ("Pola de Laviana", 1)])

# ---- lu2
T["21"] = (POOL_CAST, [("Albacete", 6), ("Hellín", 2), ("Villarrobledo", 2), ("Almansa", 2),
                       ("La Roda", 1), ("Caudete", 1), ("Tobarra", 1), ("Casas-Ibáñez", 1),
                       ("Alcaraz", 1), ("Madrigueras", 1), ("Munera", 1)])
T["24"] = (POOL_CAST, [("Ciudad Real", 5), ("Puertollano", 3), ("Tomelloso", 2),
                       ("Alcázar S. Juan", 2), ("Valdepeñas", 2), ("Manzanares", 1),
                       ("Daimiel", 1), ("La Solana", 1), ("Miguelturra", 1),
                       ("Campo de Criptana", 1), ("Almadén", 1), ("Almagro", 1),
                       ("Socuéllamos", 1), ("Bolaños Calatrava", 1)])
# Madrid: the province (8) by region, then the city (H) by district; all before Cuenca (D).
T["28"] = (POOL_CAST, [
    ("Alcobendas", 3, 2), ("S.Sebastián Reyes", 2, 2),
    ("Tres Cantos", 2, 3), ("Colmenar Viejo", 2, 3),
    ("Algete", 1, 4), ("El Molar", 1, 4),
    ("Buitrago Lozoya", 1, 5), ("Torrelaguna", 1, 5), ("La Cabrera", 1, 5),
    ("Collado Villalba", 3, 6), ("Guadarrama", 1, 6), ("Cercedilla", 1, 6), ("Moralzarzal", 1, 6),
    ("Soto del Real", 1, 7), ("Manzanares Real", 1, 7),
    ("Galapagar", 2, 8), ("Torrelodones", 1, 8),
    ("El Escorial", 1, 9), ("San Lorenzo de E.", 2, 9), ("Valdemorillo", 1, 9),
    ("S.Martín Valdeig.", 1, 10), ("Villa del Prado", 1, 10),
    ("Las Rozas", 3, 11), ("Majadahonda", 2, 11),
    ("Pozuelo Alarcón", 3, 12),
    ("Boadilla d. Monte", 2, 13), ("Villaviciosa Odón", 1, 13),
    ("Villanueva Cañada", 1, 14), ("Brunete", 1, 14),
    ("Móstoles", 5, 15),
    ("Alcorcón", 4, 16),
    ("Fuenlabrada", 5, 17), ("Humanes de Madrid", 1, 17),
    ("Leganés", 5, 18),
    ("Getafe", 5, 19),
    ("Parla", 3, 20), ("Pinto", 2, 20),
    ("Navalcarnero", 2, 21), ("Arroyomolinos", 1, 21), ("Griñón", 1, 21),
    ("Valdemoro", 2, 22), ("Ciempozuelos", 1, 22), ("S.Martín de Vega", 1, 22),
    ("Aranjuez", 3, 23), ("Chinchón", 1, 23), ("Colmenar de Oreja", 1, 23),
    ("Villarejo Salvan.", 1, 23),
    ("Arganda del Rey", 3, 24), ("Rivas-Vaciamadrid", 2, 24),
    ("Morata de Tajuña", 1, 25), ("Nuevo Baztán", 1, 25), ("Villalbilla", 1, 25),
    ("Alcalá de Henares", 6, 26), ("Meco", 1, 26),
    ("Torrejón de Ardoz", 4, 27),
    ("Coslada", 3, 28), ("San Fernando Hen.", 2, 28), ("Mejorada d. Campo", 1, 28),
])
T["2H"] = (SHORT_CAST, [(f"Madrid - {d}", n, 1) for d, n in [
    ("Centro", 3), ("Arganzuela", 2), ("Retiro", 2), ("Salamanca", 3), ("Chamartín", 3),
    ("Tetuán", 2), ("Chamberí", 3), ("Fuencarral-El Pardo", 3), ("Moncloa-Aravaca", 3),
    ("Latina", 3), ("Carabanchel", 3), ("Usera", 2), ("Puente de Vallecas", 3),
    ("Moratalaz", 2), ("Ciudad Lineal", 3), ("Hortaleza", 2), ("Villaverde", 3),
    ("Villa de Vallecas", 2), ("Vicálvaro", 2), ("San Blas-Canillejas", 3), ("Barajas", 1)]])
T["2D"] = (POOL_CAST, [("Cuenca", 5), ("Tarancón", 2), ("San Clemente", 1),
                       ("Motilla Palancar", 1), ("Quintanar del Rey", 1), ("Las Pedroñeras", 1),
                       ("Belmonte", 1), ("Landete", 1), ("Huete", 1), ("Mota del Cuervo", 1)])
T["26"] = (POOL_CAST, [("Guadalajara", 5), ("Azuqueca Henares", 2), ("Sigüenza", 1),
                       ("Molina de Aragón", 1), ("Alovera", 1), ("Cabanillas Campo", 1),
                       ("El Casar", 1), ("Brihuega", 1), ("Pastrana", 1), ("Marchamalo", 1)])
T["27"] = (POOL_CAST, [("Toledo", 6), ("Talavera", 4), ("Illescas", 2), ("Seseña", 1),
                       ("Torrijos", 1), ("Sonseca", 1), ("Madridejos", 1),
                       ("Quintanar Orden", 1), ("Consuegra", 1), ("Mora", 1), ("Ocaña", 1),
                       ("Villacañas", 1), ("Fuensalida", 1), ("Oropesa", 1)])
T["22"] = (POOL_PV, [("Vitoria-Gasteiz", 7), ("Laudio/Llodio", 2), ("Amurrio", 1),
                     ("Agurain", 1), ("Laguardia", 1), ("Oion", 1)])
T["25"] = (POOL_PV, [("Donostia", 7), ("Irun", 3), ("Errenteria", 2), ("Pasaia", 1), ("Eibar", 2),
                     ("Elgoibar", 1), ("Zarautz", 1), ("Arrasate", 2), ("Bergara", 1), ("Oñati", 1),
                     ("Hernani", 1), ("Tolosa", 2), ("Lasarte-Oria", 1), ("Hondarribia", 1),
                     ("Beasain", 1), ("Ordizia", 1), ("Azpeitia", 1), ("Azkoitia", 1),
                     ("Andoain", 1), ("Zumaia", 1), ("Zumarraga", 1), ("Usurbil", 1)])
T["23"] = (POOL_PV, [("Bilbao", 10), ("Barakaldo", 3), ("Getxo", 2), ("Portugalete", 2),
                     ("Santurtzi", 1), ("Sestao", 1), ("Basauri", 2), ("Galdakao", 1), ("Leioa", 1),
                     ("Erandio", 1), ("Derio", 1), ("Durango", 2), ("Ermua", 1),
                     ("Amorebieta-Etxano", 1), ("Gernika-Lumo", 1), ("Bermeo", 1), ("Mungia", 1),
                     ("Markina-Xemein", 1), ("Ondarroa", 1), ("Lekeitio", 1), ("Balmaseda", 1),
                     ("Zalla", 1), ("Sopela", 1)])
T["2E"] = (POOL_CAST, [("Santander", 7), ("Torrelavega", 3), ("Castro-Urdiales", 2),
                       ("Muriedas", 1), ("Laredo", 1), ("Santoña", 1), ("Reinosa", 1),
                       ("Los Corrales", 1), ("El Astillero", 1), ("Colindres", 1),
                       ("San Vicente", 1), ("Cabezón de la Sal", 1), ("Potes", 1),
                       ("Ramales", 1), ("Renedo", 1)])
T["2J"] = (POOL_CAST, [("Logroño", 7), ("Calahorra", 2), ("Arnedo", 1), ("Haro", 1),
                       ("Alfaro", 1), ("Nájera", 1), ("Santo Domingo", 1), ("Lardero", 1),
                       ("Cervera Alhama", 1)])
T["2K"] = (POOL_CAST, [("Badajoz", 6), ("Mérida", 4), ("Don Benito", 2), ("Almendralejo", 2),
                       ("Villanueva Serena", 2), ("Zafra", 1), ("Montijo", 1),
                       ("Villafranca", 1), ("Jerez Caballeros", 1), ("Olivenza", 1),
                       ("Azuaga", 1), ("Fregenal", 1), ("Llerena", 1), ("Castuera", 1),
                       ("Herrera del Duque", 1)])
T["2L"] = (POOL_CAST, [("Cáceres", 6), ("Plasencia", 3), ("Navalmoral", 2), ("Coria", 1),
                       ("Trujillo", 1), ("Miajadas", 1), ("Moraleja", 1), ("Jaraíz de la Vera", 1),
                       ("Montehermoso", 1), ("Hervás", 1), ("Talayuela", 1),
                       ("Logrosán", 1)])

# ---- lu3
T["37"] = (POOL_AND, [("Almería", 6), ("El Ejido", 2), ("Roquetas de Mar", 2), ("Níjar", 1),
                      ("Vícar", 1), ("Adra", 1), ("Huércal-Overa", 1), ("Vélez-Rubio", 1),
                      ("Albox", 1), ("Berja", 1), ("Vera", 1), ("Cuevas Almanzora", 1),
                      ("Macael", 1)])
T["38"] = (POOL_AND, [("Cádiz", 4), ("Jerez", 5), ("Algeciras", 4), ("San Fernando", 2),
                      ("El Puerto", 2), ("Chiclana", 2), ("Sanlúcar", 2), ("La Línea", 2),
                      ("Puerto Real", 1), ("Arcos", 1), ("Rota", 1), ("Barbate", 1),
                      ("Ubrique", 1), ("Conil", 1), ("Villamartín", 1), ("Medina-Sidonia", 1),
                      ("Olvera", 1), ("Tarifa", 1)])
T["39"] = (POOL_AND, [("Córdoba", 8), ("Lucena", 2), ("Puente Genil", 2), ("Montilla", 1),
                      ("Priego de Córdoba", 1), ("Cabra", 1), ("Palma del Río", 1), ("Baena", 1),
                      ("Pozoblanco", 1), ("Peñarroya", 1), ("Aguilar Frontera", 1),
                      ("Montoro", 1), ("Rute", 1), ("Fuente Obejuna", 1),
                      ("Hinojosa Duque", 1)])
T["3A"] = (POOL_AND, [("Granada", 8), ("Motril", 2), ("Almuñécar", 1), ("Armilla", 1),
                      ("Maracena", 1), ("Baza", 2), ("Loja", 1), ("Guadix", 2), ("Atarfe", 1),
                      ("Santa Fe", 1), ("Órgiva", 1), ("Huéscar", 1), ("Alhama de Granada", 1),
                      ("Íllora", 1), ("Montefrío", 1)])
T["3B"] = (POOL_AND, [("Huelva", 6), ("Lepe", 1), ("Almonte", 1), ("Isla Cristina", 1),
                      ("Ayamonte", 1), ("Moguer", 1), ("Valverde Camino", 1), ("Aracena", 1),
                      ("Cartaya", 1), ("Punta Umbría", 1), ("Bollullos", 1),
                      ("La Palma Condado", 1), ("Minas de Riotinto", 1), ("Cortegana", 1)])
T["3C"] = (POOL_AND, [("Jaén", 6), ("Linares", 3), ("Andújar", 2), ("Úbeda", 2), ("Martos", 1),
                      ("Alcalá la Real", 1), ("Bailén", 1), ("Baeza", 1), ("La Carolina", 1),
                      ("Villacarrillo", 1), ("Torredonjimeno", 1), ("Mancha Real", 1),
                      ("Alcaudete", 1), ("Cazorla", 1), ("Jódar", 1)])
T["3G"] = (SHORT_CAST9, [("Málaga - Centro", 3), ("Málaga - Este", 2),
                         ("Málaga - Ciudad Jardín", 1), ("Málaga - Bailén-Miraflores", 2),
                         ("Málaga - Palma-Palmilla", 1), ("Málaga - Cruz de Humilladero", 2),
                         ("Málaga - Carretera de Cádiz", 2), ("Málaga - Churriana", 1),
                         ("Málaga - Campanillas", 1), ("Málaga - Puerto de la Torre", 1),
                         ("Málaga - Teatinos-Universidad", 2), ("Marbella", 3),
                         ("Vélez-Málaga", 2), ("Fuengirola", 2), ("Torremolinos", 2),
                         ("Benalmádena", 1), ("Estepona", 2), ("Ronda", 2), ("Antequera", 2),
                         ("Alhaurín de la Torre", 1), ("Rincón de la Victoria", 1), ("Mijas", 1),
                         ("Nerja", 1), ("Coín", 1), ("Cártama", 1), ("Alhaurín el Grande", 1),
                         ("Archidona", 1), ("Campillos", 1)])
T["3D"] = (POOL_AND, [("Sevilla", 12), ("Dos Hermanas", 3), ("Alcalá Guadaíra", 2), ("Utrera", 2),
                      ("Mairena Aljarafe", 1), ("Écija", 2), ("La Rinconada", 1),
                      ("Los Palacios", 1), ("Carmona", 1), ("Lebrija", 1), ("Morón", 1),
                      ("Osuna", 1), ("Estepa", 1), ("Marchena", 1), ("Lora del Río", 1),
                      ("Coria del Río", 1), ("Tomares", 1), ("Camas", 1),
                      ("Sanlúcar la Mayor", 1), ("Cazalla", 1), ("Brenes", 1),
                      ("Constantina", 1)])
T["36"] = (POOL_CAN, [("Las Palmas G.C.", 8), ("Telde", 3), ("Santa Lucía", 2), ("Arucas", 1),
                      ("Agüimes", 1), ("Ingenio", 1), ("Gáldar", 1), ("Maspalomas", 1),
                      ("Mogán", 1), ("Guía", 1), ("Arrecife", 3), ("Teguise", 1), ("Tías", 1),
                      ("Pto. del Rosario", 2), ("La Oliva", 1), ("Pájara", 1)])
T["3J"] = (POOL_CAN, [("Santa Cruz", 7), ("La Laguna", 4), ("Tacoronte", 1), ("La Orotava", 2),
                      ("Puerto de la Cruz", 1), ("Los Realejos", 1), ("Icod de los Vinos", 1),
                      ("Güímar", 1), ("Candelaria", 1), ("Arona", 2), ("Adeje", 1),
                      ("Granadilla", 1), ("Guía de Isora", 1), ("S.C. de La Palma", 2),
                      ("Los Llanos", 1), ("San Sebastián", 1), ("Valverde", 1)])
T["33"] = (POOL_CAST, [("Murcia", 10), ("Cartagena", 5), ("Lorca", 3), ("Molina de Segura", 2),
                       ("Alcantarilla", 1), ("Cieza", 1), ("Yecla", 1), ("Jumilla", 1),
                       ("Águilas", 1), ("Caravaca", 1), ("Torre-Pacheco", 1),
                       ("San Javier", 1), ("Totana", 1), ("Mazarrón", 1), ("Mula", 1),
                       ("Alhama de Murcia", 1), ("Torres Cotillas", 1),
                       ("San Pedro Pinatar", 1), ("Archena", 1), ("Cehegín", 1),
                       ("Bullas", 1), ("Abarán", 1), ("Moratalla", 1)])
T["31"] = (POOL_CAST, [("Ceuta", 5)])
T["32"] = (POOL_CAST, [("Melilla", 5)])

# ---- lu4: the Valencian provinces first, then Catalonia from the first line coded 5 on.
T["42"] = (POOL_VAL, [("Alicante", 8), ("El Campello", 1), ("Sant Vicent", 2),
                      ("Mutxamel", 1), ("Elche", 5), ("Crevillent", 1), ("Santa Pola", 1),
                      ("Torrevieja", 2), ("Orihuela", 2), ("Almoradí", 1), ("Callosa de Segura", 1),
                      ("Pilar Horadada", 1), ("Elda", 2), ("Petrer", 1), ("Novelda", 1),
                      ("Villena", 2), ("Alcoi", 3), ("Cocentaina", 1), ("Ibi", 1), ("Benidorm", 2),
                      ("La Vila Joiosa", 1), ("Altea", 1), ("Calp", 1), ("Dénia", 2), ("Xàbia", 1)])
T["43"] = (POOL_VAL, [("Castelló", 7), ("Vila-real", 2), ("Burriana", 2), ("Almassora", 1),
                      ("Benicàssim", 1), ("Orpesa", 1), ("Onda", 1), ("L'Alcora", 1),
                      ("La Vall d'Uixó", 2), ("Nules", 1), ("Segorbe", 1), ("Vinaròs", 2),
                      ("Benicarló", 1), ("Sant Mateu", 1), ("Morella", 1), ("Vilafranca", 1),
                      ("Llucena", 1)])
T["41"] = (SHORT_VAL, [("València - Ciutat Vella", 2), ("València - l'Eixample", 2),
                       ("València - Extramurs", 2), ("València - Campanar", 2),
                       ("València - la Saïdia", 2), ("València - el Pla del Real", 1),
                       ("València - l'Olivereta", 2), ("València - Patraix", 2),
                       ("València - Jesús", 1), ("València - Quatre Carreres", 2),
                       ("València - Poblats Marítims", 2), ("València - Camins al Grau", 2),
                       ("València - Algirós", 2), ("València - Benimaclet", 1),
                       ("València - Rascanya", 1), ("València - Benicalap", 1),
                       ("Torrent", 3), ("Paterna", 2), ("Mislata", 1), ("Burjassot", 2),
                       ("Quart de Poblet", 1), ("Manises", 1), ("Aldaia", 1), ("Alaquàs", 1),
                       ("Xirivella", 1), ("Catarroja", 1), ("Alboraia", 1), ("Moncada", 1),
                       ("Bétera", 1), ("Llíria", 1), ("Sagunt", 3), ("Gandia", 3), ("Oliva", 1),
                       ("Tavernes de la Valldigna", 1), ("Alzira", 2), ("Algemesí", 1),
                       ("Carlet", 1), ("Sueca", 1), ("Cullera", 1), ("Picassent", 1),
                       ("Xàtiva", 2), ("Ontinyent", 2), ("Requena", 1), ("Utiel", 1),
                       ("Buñol", 1), ("Chiva", 1)])

C = {name: r for r, (name, _, _) in COMARCAS.items()}
BXL = {name: 42 + i for i, (name, _) in enumerate(BARCELONES_ENTRIES)}
T["45"] = (SHORT_CA, [
    ("Vilafranca del Penedès", 2, C["Alt Penedès"]), ("Sant Sadurní d'Anoia", 1, C["Alt Penedès"]),
    ("Igualada", 3, C["Anoia"]), ("Piera", 1, C["Anoia"]),
    ("Manresa", 4, C["Bages"]), ("Sallent", 1, C["Bages"]), ("Moià", 1, C["Bages"]),
    ("Cornellà de Llobregat", 2, C["Baix Llobregat"]),
    ("Sant Boi de Llobregat", 2, C["Baix Llobregat"]),
    ("El Prat de Llobregat", 2, C["Baix Llobregat"]), ("Castelldefels", 1, C["Baix Llobregat"]),
    ("Viladecans", 1, C["Baix Llobregat"]), ("Gavà", 1, C["Baix Llobregat"]),
    ("Esplugues de Llobregat", 1, C["Baix Llobregat"]),
    ("Sant Feliu de Llobregat", 1, C["Baix Llobregat"]),
    ("Sant Joan Despí", 1, C["Baix Llobregat"]), ("Molins de Rei", 1, C["Baix Llobregat"]),
    ("Martorell", 1, C["Baix Llobregat"]), ("Esparreguera", 1, C["Baix Llobregat"]),
    ("Berga", 2, C["Berguedà"]), ("Gironella", 1, C["Berguedà"]),
    ("Vilanova i la Geltrú", 3, C["Garraf"]), ("Sitges", 1, C["Garraf"]),
    ("Mataró", 4, C["Maresme"]), ("El Masnou", 1, C["Maresme"]), ("Premià de Mar", 1, C["Maresme"]),
    ("Vilassar de Mar", 1, C["Maresme"]), ("Arenys de Mar", 1, C["Maresme"]),
    ("Pineda de Mar", 1, C["Maresme"]), ("Calella", 1, C["Maresme"]),
    ("Vic", 3, C["Osona"]), ("Manlleu", 1, C["Osona"]), ("Torelló", 1, C["Osona"]),
    ("Centelles", 1, C["Osona"]),
    ("Sabadell", 4, C["Vallès Occidental"]), ("Terrassa", 4, C["Vallès Occidental"]),
    ("Sant Cugat del Vallès", 2, C["Vallès Occidental"]), ("Rubí", 2, C["Vallès Occidental"]),
    ("Cerdanyola del Vallès", 2, C["Vallès Occidental"]),
    ("Barberà del Vallès", 1, C["Vallès Occidental"]), ("Ripollet", 1, C["Vallès Occidental"]),
    ("Montcada i Reixac", 1, C["Vallès Occidental"]),
    ("Castellar del Vallès", 1, C["Vallès Occidental"]),
    ("Granollers", 3, C["Vallès Oriental"]), ("Mollet del Vallès", 2, C["Vallès Oriental"]),
    ("Parets del Vallès", 1, C["Vallès Oriental"]), ("La Garriga", 1, C["Vallès Oriental"]),
    ("Cardedeu", 1, C["Vallès Oriental"]), ("Sant Celoni", 1, C["Vallès Oriental"]),
    ("Badalona", 3, BXL["Badalona"]),
    ("L'Hospitalet de Llobregat", 4, BXL["L'Hospitalet de Llobregat"]),
    ("Sant Adrià de Besòs", 1, BXL["Sant Adrià de Besòs"]),
    ("Santa Coloma de Gramenet", 2, BXL["Santa Coloma de Gramenet"]),
])
T["4A"] = (SHORT_CA, [(f"Barcelona - {d}", n, BXL[d]) for d, n in [
    ("Ciutat Vella", 2), ("Eixample", 4), ("Sants-Montjuïc", 3), ("Les Corts", 2),
    ("Sarrià-Sant Gervasi", 3), ("Gràcia", 2), ("Horta-Guinardó", 3), ("Nou Barris", 3),
    ("Sant Andreu", 2), ("Sant Martí", 4)]])
T["46"] = (POOL_CAT, [
    ("Figueres", 3, C["Alt Empordà"]), ("Roses", 1, C["Alt Empordà"]), ("Llançà", 1, C["Alt Empordà"]),
    ("Palafrugell", 1, C["Baix Empordà"]), ("Palamós", 1, C["Baix Empordà"]),
    ("La Bisbal", 1, C["Baix Empordà"]),
    ("Puigcerdà", 1, C["Cerdanya"]),
    ("Olot", 2, C["Garrotxa"]),
    ("Girona", 5, C["Gironès"]), ("Salt", 1, C["Gironès"]), ("Cassà de la Selva", 1, C["Gironès"]),
    ("Banyoles", 2, C["Pla de l'Estany"]),
    ("Ripoll", 1, C["Ripollès"]), ("Camprodon", 1, C["Ripollès"]),
    ("Blanes", 1, C["Selva"]), ("Lloret de Mar", 1, C["Selva"]), ("Hostalric", 1, C["Selva"]),
])
T["47"] = (POOL_CAT, [
    ("Lleida", 6, C["Segrià"]), ("Alcarràs", 1, C["Segrià"]), ("Almacelles", 1, C["Segrià"]),
    ("La Seu d'Urgell", 2, C["Alt Urgell"]),
    ("El Pont de Suert", 1, C["Alta Ribagorça"]),
    ("Vielha", 1, C["Val d'Aran"]),
    ("Borges Blanques", 1, C["Garrigues"]),
    ("Balaguer", 2, C["Noguera"]),
    ("Tremp", 1, C["Pallars Jussà"]),
    ("Sort", 1, C["Pallars Sobirà"]),
    ("Mollerussa", 1, C["Pla d'Urgell"]),
    ("Cervera", 1, C["Segarra"]), ("Guissona", 1, C["Segarra"]),
    ("Solsona", 1, C["Solsonès"]),
    ("Tàrrega", 2, C["Urgell"]), ("Agramunt", 1, C["Urgell"]),
])
T["48"] = (POOL_CAT, [
    ("Tarragona", 5, C["Tarragonès"]), ("Salou", 1, C["Tarragonès"]),
    ("Torredembarra", 1, C["Tarragonès"]), ("Vila-seca", 1, C["Tarragonès"]),
    ("Valls", 2, C["Alt Camp"]),
    ("Reus", 4, C["Baix Camp"]), ("Cambrils", 1, C["Baix Camp"]), ("Riudoms", 1, C["Baix Camp"]),
    ("Tortosa", 3, C["Baix Ebre"]), ("L'Ametlla de Mar", 1, C["Baix Ebre"]),
    ("El Vendrell", 2, C["Baix Penedès"]), ("Calafell", 1, C["Baix Penedès"]),
    ("Montblanc", 1, C["Conca de Barberà"]),
    ("Amposta", 2, C["Montsià"]), ("La Ràpita", 1, C["Montsià"]),
    ("Falset", 1, C["Priorat"]),
    ("Móra d'Ebre", 1, C["Ribera d'Ebre"]), ("Flix", 1, C["Ribera d'Ebre"]),
    ("Gandesa", 1, C["Terra Alta"]),
])

# province codes of each list, in file order
LIST_ORDER = {
    1: ["11", "12", "13", "14", "15", "16", "17", "18", "19", "1A", "1B", "1D", "1E", "1F", "1G",
        "1H", "1I", "1J", "1K"],
    2: ["21", "24", "28", "2H", "2D", "26", "27", "22", "25", "23", "2E", "2J", "2K", "2L"],
    3: ["37", "38", "39", "3A", "3B", "3C", "3G", "3D", "36", "3J", "33", "31", "32"],
    4: ["42", "43", "41", "45", "4A", "46", "47", "48"],
}


# keys whose centres carry an area character in column 45 (Madrid and Catalonia)
AREA_CODED_KEYS = {"28", "2H", "45", "4A", "46", "47", "48"}


def area_char(key, area):
    if key in ("28", "2H"):
        return madrid_area_code(area)[1]
    return catalan_area_codes()[area][1]


def made_up_name(serial, width, pool_name):
    """The name a centre is shown under: plainly a placeholder, never a real school's name. An
    integrated FP centre of the pools stays recognisable as one (CIFP), as the FP offer drawn for
    it is wider."""
    if pool_name.startswith("CIFP"):
        name = f"CIFP n.º {serial}" if width >= 20 else f"CIFP {serial}"
    else:
        name = f"Centro FP n.º {serial}" if width >= 20 else f"CFP {serial}"
    assert len(name) <= width, (name, width)
    return name


def build_lists():
    """Returns {list number: [line, ...]} for lu1..lu4."""
    out = {}
    serial = 0
    for lst, keys in LIST_ORDER.items():
        lines = []
        for key in keys:
            pool, towns = T[key]
            long_key = key in LONG_TOWN_KEYS
            town_width = 35 if long_key else 17
            coded = key in AREA_CODED_KEYS
            centre_width = (9 if long_key else 26) - (1 if coded else 0)
            fitting = [n for n in pool if len(n) <= centre_width]
            j = (sum(ord(c) for c in key) * 7) % len(fitting)
            for entry in towns:
                town, count = entry[0], entry[1]
                if len(town) > (34 if long_key else 17):
                    raise SystemExit(f"town too long for key {key}: {town!r}")
                used = set()
                for _ in range(count):
                    while fitting[j % len(fitting)] in used:
                        j += 1
                    name = fitting[j % len(fitting)]
                    j += 1
                    used.add(name)
                    serial += 1
                    shown = made_up_name(serial, centre_width, name)
                    text = town.ljust(town_width) + (shown if long_key else " " + shown)
                    text = text.ljust(44 - (1 if coded else 0))
                    if coded:
                        text += area_char(key, entry[2])
                    assert len(text) == 44, (key, text)
                    lines.append(key[1] + text + kind_of(name).ljust(9))
        out[lst] = lines
    return out
