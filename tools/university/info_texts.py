"""Texts of the four information pages, per language (cas, catVal, galego, euskera).
General information about the 2018/19 course, written for this program; each page sends the
student to the official sites for dates and figures of the current year."""

LANGUAGES = ["cas", "catVal", "galego", "euskera"]

RUCT = "https://www.educacion.gob.es/ruct/home"
BECAS = "https://www.becaseducacion.gob.es"
MINISTRY = "https://www.educacionfpydeportes.gob.es"
QEDU = "https://www.educacion.gob.es/notasdecorte/compobuscar.action"
HALLS = "https://www.consejocolegiosmayores.es"

FOOTER = {
    "cas": "Información general del curso 2018/19. Las fechas, precios y requisitos cambian cada año: "
           "consulta siempre la web oficial de tu comunidad autónoma y de cada universidad.",
    "catVal": "Informació general del curs 2018/19. Les dates, els preus i els requisits canvien cada any: "
              "consulta sempre el web oficial de la teua comunitat autònoma i de cada universitat.",
    "galego": "Información xeral do curso 2018/19. As datas, os prezos e os requisitos cambian cada ano: "
              "consulta sempre a web oficial da túa comunidade autónoma e de cada universidade.",
    "euskera": "2018/19 ikasturteko informazio orokorra. Datak, prezioak eta baldintzak urtero aldatzen dira: "
               "kontsultatu beti zure autonomia-erkidegoaren eta unibertsitate bakoitzaren webgune ofiziala.",
}

PAGES = {
    "selectividad.html": {
        "cas": ("Acceso a la universidad (EvAU / EBAU)", [
            ("p", "Para estudiar un grado con el título de Bachiller hay que superar la prueba de acceso a la "
                  "universidad, que organiza cada comunidad autónoma (EvAU, EBAU, PAU o ABAU según la comunidad)."),
            ("h", "Fase obligatoria"),
            ("ul", ["Lengua Castellana y Literatura II, Historia de España, Primera Lengua Extranjera II y la "
                    "materia troncal de modalidad de 2º de Bachillerato; en las comunidades con lengua cooficial, "
                    "también su lengua y literatura.",
                    "Nota de acceso = 60 % de la media del Bachillerato + 40 % de la fase obligatoria. Se accede "
                    "con un 5, siempre que la fase obligatoria tenga al menos un 4. No caduca."]),
            ("h", "Fase voluntaria"),
            ("ul", ["Hasta cuatro materias para subir nota. Cada materia aprobada pondera 0,1 o 0,2 según el grado "
                    "y la universidad; cuentan las dos mejores.",
                    "La nota de admisión llega hasta 14 y las notas de esta fase valen para los dos cursos siguientes."]),
            ("h", "Con un título de Técnico Superior"),
            ("p", "Se accede sin prueba: la nota de acceso es la media del ciclo. Para subir hasta 14 se puede hacer "
                  "la fase voluntaria."),
            ("links", [("Ministerio de Educación y Formación Profesional", MINISTRY),
                       ("Qué estudiar y dónde en la universidad (notas de corte oficiales)", QEDU)]),
        ]),
        "catVal": ("Accés a la universitat (PAU / EBAU)", [
            ("p", "Per estudiar un grau amb el títol de batxiller cal superar la prova d'accés a la universitat, que "
                  "organitza cada comunitat autònoma (PAU, EBAU, EvAU o ABAU segons la comunitat)."),
            ("h", "Fase obligatòria (general)"),
            ("ul", ["Llengua Castellana i Literatura II, Història d'Espanya, Primera Llengua Estrangera II i la "
                    "matèria troncal de modalitat de 2n de batxillerat; a les comunitats amb llengua cooficial, "
                    "també la seua llengua i literatura.",
                    "Nota d'accés = 60 % de la mitjana del batxillerat + 40 % de la fase obligatòria. S'hi accedeix "
                    "amb un 5, sempre que la fase obligatòria tinga almenys un 4. No caduca."]),
            ("h", "Fase voluntària (específica)"),
            ("ul", ["Fins a quatre matèries per pujar nota. Cada matèria aprovada pondera 0,1 o 0,2 segons el grau i "
                    "la universitat; compten les dues millors.",
                    "La nota d'admissió arriba fins a 14 i les notes d'aquesta fase valen per als dos cursos següents."]),
            ("h", "Amb un títol de tècnic superior"),
            ("p", "S'hi accedeix sense prova: la nota d'accés és la mitjana del cicle. Per pujar fins a 14 es pot fer "
                  "la fase voluntària."),
            ("links", [("Ministeri d'Educació i Formació Professional", MINISTRY),
                       ("Què estudiar i on a la universitat (notes de tall oficials)", QEDU)]),
        ]),
        "galego": ("Acceso á universidade (ABAU)", [
            ("p", "Para estudar un grao co título de bacharel hai que superar a proba de acceso á universidade, que "
                  "organiza cada comunidade autónoma (ABAU en Galicia; EvAU, EBAU ou PAU noutras comunidades)."),
            ("h", "Fase obrigatoria"),
            ("ul", ["Lingua Castelá e Literatura II, Historia de España, Primeira Lingua Estranxeira II e a materia "
                    "troncal de modalidade de 2º de bacharelato; nas comunidades con lingua cooficial, tamén a súa "
                    "lingua e literatura.",
                    "Nota de acceso = 60 % da media do bacharelato + 40 % da fase obrigatoria. Accédese cun 5, "
                    "sempre que a fase obrigatoria teña polo menos un 4. Non caduca."]),
            ("h", "Fase voluntaria"),
            ("ul", ["Ata catro materias para subir nota. Cada materia aprobada pondera 0,1 ou 0,2 segundo o grao e "
                    "a universidade; contan as dúas mellores.",
                    "A nota de admisión chega ata 14 e as notas desta fase valen para os dous cursos seguintes."]),
            ("h", "Cun título de técnico superior"),
            ("p", "Accédese sen proba: a nota de acceso é a media do ciclo. Para subir ata 14 pódese facer a fase "
                  "voluntaria."),
            ("links", [("Ministerio de Educación e Formación Profesional", MINISTRY),
                       ("Que estudar e onde na universidade (notas de corte oficiais)", QEDU)]),
        ]),
        "euskera": ("Unibertsitatera sartzeko proba (EBAU)", [
            ("p", "Batxilergoko tituluarekin gradu bat ikasteko, unibertsitatera sartzeko proba gainditu behar da. "
                  "Autonomia-erkidego bakoitzak antolatzen du (EBAU Euskadin; EvAU, PAU edo ABAU beste erkidego "
                  "batzuetan)."),
            ("h", "Derrigorrezko fasea"),
            ("ul", ["Gaztelania eta Literatura II, Espainiako Historia, Lehen Atzerriko Hizkuntza II eta batxilergoko "
                    "2. mailako modalitateko enborrezko ikasgaia; hizkuntza koofiziala duten erkidegoetan, baita "
                    "hizkuntza hori eta bere literatura ere.",
                    "Sarbide-nota = batxilergoko batez bestekoaren % 60 + derrigorrezko fasearen % 40. 5 batekin "
                    "sartzen da, derrigorrezko faseak gutxienez 4 badu. Ez da iraungitzen."]),
            ("h", "Borondatezko fasea"),
            ("ul", ["Gehienez lau ikasgai, nota igotzeko. Gainditutako ikasgai bakoitzak 0,1 edo 0,2 haztatzen du "
                    "graduaren eta unibertsitatearen arabera; onenak diren biak zenbatzen dira.",
                    "Onarpen-nota 14 arte irits daiteke, eta fase honetako notek hurrengo bi ikasturteetarako balio "
                    "dute."]),
            ("h", "Goi-mailako teknikari tituluarekin"),
            ("p", "Probarik gabe sartzen da: sarbide-nota zikloaren batez bestekoa da. 14 arte igotzeko borondatezko "
                  "fasea egin daiteke."),
            ("links", [("Hezkuntza eta Lanbide Heziketa Ministerioa", MINISTRY),
                       ("Zer ikasi eta non unibertsitatean (ebaketa-nota ofizialak)", QEDU)]),
        ]),
    },
    "universidad.html": {
        "cas": ("Las universidades", [
            ("p", "En España hay 50 universidades públicas y más de 30 privadas. Todas imparten títulos oficiales "
                  "de grado, máster y doctorado inscritos en el Registro de Universidades, Centros y Títulos (RUCT)."),
            ("h", "El grado"),
            ("ul", ["La mayoría de los grados tienen 240 créditos ECTS (cuatro cursos). Algunos tienen más: "
                    "Medicina 360; Arquitectura, Farmacia, Odontología y Veterinaria 300.",
                    "Un crédito ECTS son de 25 a 30 horas de trabajo del estudiante, clases incluidas."]),
            ("h", "Preinscripción"),
            ("ul", ["Se pide plaza en cada comunidad autónoma (en algunas, en cada universidad), normalmente en "
                    "junio y julio, ordenando los grados por preferencia.",
                    "Las plazas se adjudican por nota de admisión: la nota del último admitido es la nota de corte, "
                    "que cambia cada año.",
                    "Las universidades privadas tienen su propio proceso de admisión."]),
            ("links", [("Registro de Universidades, Centros y Títulos (RUCT)", RUCT),
                       ("Qué estudiar y dónde en la universidad", QEDU)]),
        ]),
        "catVal": ("Les universitats", [
            ("p", "A Espanya hi ha 50 universitats públiques i més de 30 de privades. Totes imparteixen títols "
                  "oficials de grau, màster i doctorat inscrits al Registre d'Universitats, Centres i Títols (RUCT)."),
            ("h", "El grau"),
            ("ul", ["La majoria dels graus tenen 240 crèdits ECTS (quatre cursos). Alguns en tenen més: Medicina "
                    "360; Arquitectura, Farmàcia, Odontologia i Veterinària 300.",
                    "Un crèdit ECTS són de 25 a 30 hores de treball de l'estudiant, classes incloses."]),
            ("h", "Preinscripció"),
            ("ul", ["Es demana plaça a cada comunitat autònoma (en algunes, a cada universitat), normalment al juny "
                    "i al juliol, ordenant els graus per preferència.",
                    "Les places s'adjudiquen per nota d'admissió: la nota de l'últim admès és la nota de tall, que "
                    "canvia cada any.",
                    "Les universitats privades tenen el seu propi procés d'admissió."]),
            ("links", [("Registre d'Universitats, Centres i Títols (RUCT)", RUCT),
                       ("Què estudiar i on a la universitat", QEDU)]),
        ]),
        "galego": ("As universidades", [
            ("p", "En España hai 50 universidades públicas e máis de 30 privadas. Todas imparten títulos oficiais de "
                  "grao, máster e doutoramento inscritos no Rexistro de Universidades, Centros e Títulos (RUCT)."),
            ("h", "O grao"),
            ("ul", ["A maioría dos graos teñen 240 créditos ECTS (catro cursos). Algúns teñen máis: Medicina 360; "
                    "Arquitectura, Farmacia, Odontoloxía e Veterinaria 300.",
                    "Un crédito ECTS son de 25 a 30 horas de traballo do estudante, clases incluídas."]),
            ("h", "Preinscrición"),
            ("ul", ["Pídese praza en cada comunidade autónoma (nalgunhas, en cada universidade), normalmente en xuño "
                    "e xullo, ordenando os graos por preferencia.",
                    "As prazas adxudícanse por nota de admisión: a nota do último admitido é a nota de corte, que "
                    "cambia cada ano.",
                    "As universidades privadas teñen o seu propio proceso de admisión."]),
            ("links", [("Rexistro de Universidades, Centros e Títulos (RUCT)", RUCT),
                       ("Que estudar e onde na universidade", QEDU)]),
        ]),
        "euskera": ("Unibertsitateak", [
            ("p", "Espainian 50 unibertsitate publiko eta 30 pribatu baino gehiago daude. Guztiek ematen dituzte "
                  "Unibertsitate, Zentro eta Tituluen Erregistroan (RUCT) inskribatutako gradu, master eta "
                  "doktoretza titulu ofizialak."),
            ("h", "Gradua"),
            ("ul", ["Gradu gehienek 240 ECTS kreditu dituzte (lau ikasturte). Batzuek gehiago dituzte: Medikuntzak "
                    "360; Arkitekturak, Farmaziak, Odontologiak eta Albaitaritzak 300.",
                    "ECTS kreditu bat ikaslearen 25-30 lan-ordu dira, eskolak barne."]),
            ("h", "Aurrematrikula"),
            ("ul", ["Autonomia-erkidego bakoitzean eskatzen da plaza (batzuetan, unibertsitate bakoitzean), "
                    "normalean ekainean eta uztailean, graduak lehentasunaren arabera ordenatuta.",
                    "Plazak onarpen-notaren arabera esleitzen dira: onartutako azkenaren nota da ebaketa-nota, eta "
                    "urtero aldatzen da.",
                    "Unibertsitate pribatuek beren onarpen-prozesua dute."]),
            ("links", [("Unibertsitate, Zentro eta Tituluen Erregistroa (RUCT)", RUCT),
                       ("Zer ikasi eta non unibertsitatean", QEDU)]),
        ]),
    },
    "becas.html": {
        "cas": ("Becas y ayudas", [
            ("p", "El Ministerio convoca cada año las becas de carácter general para Bachillerato, FP y estudios "
                  "universitarios. La solicitud se hace por internet, normalmente entre agosto y octubre."),
            ("h", "Qué pueden cubrir"),
            ("ul", ["La matrícula gratuita en la universidad pública.",
                    "Una cuantía fija ligada a la renta y otra ligada a la residencia si se estudia fuera del "
                    "domicilio familiar.",
                    "Una cuantía variable que depende de la nota media y de la renta."]),
            ("h", "Requisitos"),
            ("ul", ["No superar unos umbrales de renta y patrimonio de la familia.",
                    "Rendimiento académico: en primer curso de grado, un 5 en la nota de acceso para la matrícula y "
                    "más nota para las demás cuantías; en los cursos siguientes, un porcentaje de créditos aprobados "
                    "según la rama."]),
            ("p", "También hay becas de las comunidades autónomas, de las propias universidades y de movilidad "
                  "(Erasmus+)."),
            ("links", [("Becas del Ministerio (becaseducacion.gob.es)", BECAS)]),
        ]),
        "catVal": ("Beques i ajudes", [
            ("p", "El Ministeri convoca cada any les beques de caràcter general per a batxillerat, FP i estudis "
                  "universitaris. La sol·licitud es fa per internet, normalment entre agost i octubre."),
            ("h", "Què poden cobrir"),
            ("ul", ["La matrícula gratuïta a la universitat pública.",
                    "Una quantia fixa lligada a la renda i una altra lligada a la residència si s'estudia fora del "
                    "domicili familiar.",
                    "Una quantia variable que depèn de la nota mitjana i de la renda."]),
            ("h", "Requisits"),
            ("ul", ["No superar uns llindars de renda i patrimoni de la família.",
                    "Rendiment acadèmic: en el primer curs de grau, un 5 en la nota d'accés per a la matrícula i més "
                    "nota per a les altres quanties; en els cursos següents, un percentatge de crèdits aprovats "
                    "segons la branca."]),
            ("p", "També hi ha beques de les comunitats autònomes, de les mateixes universitats i de mobilitat "
                  "(Erasmus+)."),
            ("links", [("Beques del Ministeri (becaseducacion.gob.es)", BECAS)]),
        ]),
        "galego": ("Bolsas e axudas", [
            ("p", "O Ministerio convoca cada ano as bolsas de carácter xeral para bacharelato, FP e estudos "
                  "universitarios. A solicitude faise por internet, normalmente entre agosto e outubro."),
            ("h", "Que poden cubrir"),
            ("ul", ["A matrícula gratuíta na universidade pública.",
                    "Unha contía fixa ligada á renda e outra ligada á residencia se se estuda fóra do domicilio "
                    "familiar.",
                    "Unha contía variable que depende da nota media e da renda."]),
            ("h", "Requisitos"),
            ("ul", ["Non superar uns limiares de renda e patrimonio da familia.",
                    "Rendemento académico: no primeiro curso de grao, un 5 na nota de acceso para a matrícula e máis "
                    "nota para as demais contías; nos cursos seguintes, unha porcentaxe de créditos aprobados "
                    "segundo a rama."]),
            ("p", "Tamén hai bolsas das comunidades autónomas, das propias universidades e de mobilidade "
                  "(Erasmus+)."),
            ("links", [("Bolsas do Ministerio (becaseducacion.gob.es)", BECAS)]),
        ]),
        "euskera": ("Bekak eta laguntzak", [
            ("p", "Ministerioak urtero deitzen ditu batxilergorako, LHrako eta unibertsitate-ikasketetarako beka "
                  "orokorrak. Eskaera internet bidez egiten da, normalean abuztuaren eta urriaren artean."),
            ("h", "Zer estal dezaketen"),
            ("ul", ["Doako matrikula unibertsitate publikoan.",
                    "Errentari lotutako zenbateko finko bat, eta egoitzari lotutako beste bat familiaren etxetik "
                    "kanpo ikasten bada.",
                    "Batez besteko notaren eta errentaren araberako zenbateko aldakor bat."]),
            ("h", "Baldintzak"),
            ("ul", ["Familiaren errenta- eta ondare-atalaseak ez gainditzea.",
                    "Errendimendu akademikoa: graduko lehen ikasturtean, 5 sarbide-notan matrikularako, eta nota "
                    "handiagoa gainerako zenbatekoetarako; hurrengo ikasturteetan, adarraren araberako kreditu "
                    "gainditu kopuru bat."]),
            ("p", "Autonomia-erkidegoen, unibertsitateen beraien eta mugikortasuneko (Erasmus+) bekak ere badaude."),
            ("links", [("Ministerioaren bekak (becaseducacion.gob.es)", BECAS)]),
        ]),
    },
    "residencias.html": {
        "cas": ("Residencias y alojamiento", [
            ("p", "Quien estudia lejos de casa puede elegir entre varias formas de alojamiento. Conviene pedir "
                  "plaza pronto, a menudo en primavera, antes de conocer la plaza universitaria."),
            ("ul", ["Colegios mayores: adscritos a una universidad, con pensión completa y actividades culturales, "
                    "deportivas y de formación.",
                    "Residencias universitarias: públicas o privadas, con habitación y servicios; suelen ser más "
                    "flexibles que los colegios mayores.",
                    "Pisos compartidos: las universidades publican bolsas de alojamiento con pisos revisados.",
                    "Convivencia con personas mayores: muchas universidades tienen programas en los que el "
                    "estudiante vive con una persona mayor a cambio de compañía."]),
            ("p", "El servicio de alojamiento de cada universidad informa de plazas, precios y plazos. Si tienes "
                  "beca, la cuantía ligada a la residencia ayuda a pagar el alojamiento."),
            ("links", [("Consejo de Colegios Mayores Universitarios de España", HALLS)]),
        ]),
        "catVal": ("Residències i allotjament", [
            ("p", "Qui estudia lluny de casa pot triar entre diverses formes d'allotjament. Convé demanar plaça "
                  "aviat, sovint a la primavera, abans de conéixer la plaça universitària."),
            ("ul", ["Col·legis majors: adscrits a una universitat, amb pensió completa i activitats culturals, "
                    "esportives i de formació.",
                    "Residències universitàries: públiques o privades, amb habitació i serveis; solen ser més "
                    "flexibles que els col·legis majors.",
                    "Pisos compartits: les universitats publiquen borses d'allotjament amb pisos revisats.",
                    "Convivència amb persones grans: moltes universitats tenen programes en què l'estudiant viu amb "
                    "una persona gran a canvi de companyia."]),
            ("p", "El servei d'allotjament de cada universitat informa de places, preus i terminis. Si tens beca, la "
                  "quantia lligada a la residència ajuda a pagar l'allotjament."),
            ("links", [("Consell de Col·legis Majors Universitaris d'Espanya", HALLS)]),
        ]),
        "galego": ("Residencias e aloxamento", [
            ("p", "Quen estuda lonxe da casa pode escoller entre varias formas de aloxamento. Convén pedir praza "
                  "cedo, a miúdo na primavera, antes de coñecer a praza universitaria."),
            ("ul", ["Colexios maiores: adscritos a unha universidade, con pensión completa e actividades culturais, "
                    "deportivas e de formación.",
                    "Residencias universitarias: públicas ou privadas, con habitación e servizos; adoitan ser máis "
                    "flexibles ca os colexios maiores.",
                    "Pisos compartidos: as universidades publican bolsas de aloxamento con pisos revisados.",
                    "Convivencia con persoas maiores: moitas universidades teñen programas nos que o estudante vive "
                    "cunha persoa maior a cambio de compañía."]),
            ("p", "O servizo de aloxamento de cada universidade informa de prazas, prezos e prazos. Se tes bolsa, a "
                  "contía ligada á residencia axuda a pagar o aloxamento."),
            ("links", [("Consello de Colexios Maiores Universitarios de España", HALLS)]),
        ]),
        "euskera": ("Egoitzak eta ostatua", [
            ("p", "Etxetik urrun ikasten duenak hainbat ostatu mota aukera ditzake. Komeni da plaza goiz eskatzea, "
                  "askotan udaberrian, unibertsitateko plaza jakin aurretik."),
            ("ul", ["Ikastetxe nagusiak: unibertsitate bati atxikiak, pentsio osoarekin eta kultura-, kirol- eta "
                    "prestakuntza-jarduerekin.",
                    "Unibertsitate-egoitzak: publikoak edo pribatuak, logela eta zerbitzuekin; ikastetxe nagusiak "
                    "baino malguagoak izan ohi dira.",
                    "Pisu partekatuak: unibertsitateek ostatu-poltsak argitaratzen dituzte, pisu berrikusiekin.",
                    "Adinekoekin bizitzea: unibertsitate askok programak dituzte, ikaslea adineko pertsona batekin "
                    "bizi dadin, konpainiaren truke."]),
            ("p", "Unibertsitate bakoitzeko ostatu-zerbitzuak plazen, prezioen eta epeen berri ematen du. Beka "
                  "baduzu, egoitzari lotutako zenbatekoak ostatua ordaintzen laguntzen du."),
            ("links", [("Espainiako Unibertsitate Ikastetxe Nagusien Kontseilua", HALLS)]),
        ]),
    },
}
