"""Castilian degree catalogue: groups, degrees and double degrees.

Degree line format (fields separated by "|"):
  name | branch | group | itineraries | professions | family | weighting subjects | universities |
  base cut-off mark (tenths) | plan of studies (";") | further outlets (";") | variants
Universities: keys of unis.py; "PUB" stands for every public on-site university except the
technical ones (unis.TECHNICAL: they teach engineering, architecture and a few other degrees, so
each is named where it teaches), "-KEY" removes one. Variants: "KEY=name;KEY=name" when a university words the degree differently.
Branches: 1 Arts and Humanities, 2 Sciences, 3 Social and Legal Sciences, 4 Engineering and
Architecture, 5 Health Sciences. A degree's position in this table fixes its Code (degrees.py);
the files list the degrees in Castilian dictionary order. Append new degrees at the end and keep
existing lines in place; a degree withdrawn from the catalogue keeps its line, marked with a
leading "~", so that the codes of the degrees after it stay as they are."""

GROUPS = [
    ("Bellas artes, diseño y conservación",
     "Sensibilidad artística, creatividad y gusto por el dibujo y las formas;"
     "constancia en el trabajo de taller y curiosidad por el arte de todas las épocas."),
    ("Lenguas y literaturas",
     "Gusto por la lectura, la escritura y los idiomas;"
     "interés por la historia de las lenguas, la literatura y la cultura de otros pueblos."),
    ("Traducción e interpretación",
     "Muy buen dominio de la lengua materna y de al menos una lengua extranjera;"
     "curiosidad cultural, rigor y capacidad de concentración."),
    ("Historia, geografía y arte",
     "Interés por el pasado, el territorio y el patrimonio;"
     "hábito de lectura, memoria y capacidad de análisis y de síntesis."),
    ("Filosofía y humanidades",
     "Interés por las grandes preguntas y por la cultura en sentido amplio;"
     "capacidad de razonamiento, de lectura crítica y de argumentación."),
    ("Música y artes escénicas",
     "Formación o práctica previa en música, teatro o danza;"
     "sensibilidad artística, disciplina y capacidad de trabajo en grupo."),
    ("Ciencias de la vida",
     "Interés por los seres vivos y por el trabajo de laboratorio;"
     "buena base de Biología y Química, rigor y espíritu investigador."),
    ("Matemáticas, física y química",
     "Gusto por el razonamiento abstracto y la resolución de problemas;"
     "buena base de Matemáticas, constancia y curiosidad científica."),
    ("Ciencias de la Tierra y del medio ambiente",
     "Interés por la naturaleza, el paisaje y los problemas ambientales;"
     "gusto por el trabajo de campo y base en Biología, Química y Geología."),
    ("Economía y empresa",
     "Interés por la actualidad económica y el mundo de la empresa;"
     "facilidad para los números, capacidad de organización y de trabajo en equipo."),
    ("Derecho y relaciones laborales",
     "Interés por la justicia y por la organización de la sociedad;"
     "buena expresión oral y escrita, memoria y capacidad de argumentación."),
    ("Ciencia política, sociología y relaciones internacionales",
     "Interés por la política, la sociedad y la actualidad internacional;"
     "capacidad de análisis, de lectura y de debate."),
    ("Educación",
     "Vocación por la enseñanza y gusto por el trato con niños y jóvenes;"
     "paciencia, creatividad, capacidad de comunicación y equilibrio personal."),
    ("Comunicación e información",
     "Curiosidad por la actualidad y buena expresión oral y escrita;"
     "creatividad, interés por los medios y las nuevas tecnologías."),
    ("Turismo y gastronomía",
     "Gusto por el trato con las personas, los viajes y los idiomas;"
     "capacidad de organización, don de gentes y flexibilidad."),
    ("Psicología y trabajo social",
     "Interés por las personas y por su comportamiento;"
     "empatía, capacidad de escucha, discreción y compromiso social."),
    ("Actividad física y deporte",
     "Práctica deportiva habitual y buena condición física;"
     "interés por la salud, la educación y la gestión del deporte."),
    ("Criminología y seguridad",
     "Interés por las causas del delito y por la seguridad de las personas;"
     "capacidad de análisis, responsabilidad y equilibrio personal."),
    ("Arquitectura, edificación y obra civil",
     "Visión espacial, gusto por el dibujo y por las Matemáticas y la Física;"
     "creatividad técnica y capacidad de trabajo en equipo."),
    ("Ingeniería industrial",
     "Buena base de Matemáticas y Física y gusto por la tecnología;"
     "capacidad para resolver problemas prácticos y constancia en el estudio."),
    ("Informática y telecomunicación",
     "Gusto por los ordenadores, la programación y la electrónica;"
     "razonamiento lógico, buena base de Matemáticas y ganas de aprender siempre."),
    ("Ingeniería agraria, forestal y alimentaria",
     "Interés por el campo, los bosques y la producción de alimentos;"
     "base de Biología, Química y Matemáticas y gusto por el trabajo de campo."),
    ("Ingeniería aeroespacial, naval y del transporte",
     "Interés por los aviones, los barcos y el transporte;"
     "muy buena base de Matemáticas y Física y capacidad de trabajo."),
    ("Ingeniería química, de materiales, energía y minas",
     "Interés por la Química, la energía y los recursos naturales;"
     "buena base de Matemáticas, Física y Química."),
    ("Medicina y odontología",
     "Vocación de servicio y gran capacidad de estudio y de memoria;"
     "buena base de Biología y Química, responsabilidad y equilibrio ante el sufrimiento."),
    ("Enfermería, fisioterapia y terapias",
     "Vocación de cuidado y de ayuda a las personas;"
     "empatía, paciencia, habilidad manual y buena base de Biología."),
    ("Farmacia, veterinaria, nutrición y biomedicina",
     "Interés por la salud de las personas y de los animales y por el laboratorio;"
     "buena base de Biología y Química, rigor y constancia."),
]

DEGREES = r"""
# --- 1 Bellas artes, diseño y conservación
Bellas Artes|1|1|11,0|174 178 169 179|5|6 26 29 8|UB UCM UGR US UMA UPV UMH ULL UCLM USAL UVIGO EHU UM UZ URJC UFV NEBRIJA|78|Dibujo;Pintura;Escultura;Grabado y estampación;Fotografía;Arte contemporáneo;Proyectos artísticos|Docencia en Secundaria y en escuelas de arte;Gestión cultural, galerías y museos|EHU=Arte
Diseño|1|1|11,0|175 177 65 74|4|8 6 26 7|UCM URJC UEM UFV UCJC NEBRIJA UAB UPF UVIC UNAV|90|Fundamentos del diseño;Diseño gráfico;Diseño de producto;Diseño de espacios;Tipografía;Diseño digital;Gestión del diseño|Estudios de diseño y agencias de comunicación|UAB=Diseño (Escola Eina);UPF=Diseño (Elisava);UVIC=Diseño (BAU)
Conservación y Restauración de Bienes Culturales|1|1|11,9|179 180 27 0|5|6 3 19 17|UCM UB UPV UGR US UVIGO EHU|85|Química y física aplicadas a la restauración;Conservación preventiva;Restauración de pintura;Restauración de escultura;Documentos y obra gráfica;Historia del arte|Talleres de restauración, museos, archivos y patrimonio|UCM=Conservación y Restauración del Patrimonio Cultural
Diseño de Moda|1|1|11,0|176 216 194 0|24|6 8 26 0|UPM UEM NEBRIJA|70|Dibujo de figurín;Patronaje;Tecnología textil;Historia de la moda;Colecciones;Gestión y marketing de moda|Firmas de moda y empresas textiles|UPM=Diseño de Moda (Centro Superior de Diseño de Moda)
Diseño de Interiores|1|1|11,2|65 175 62 0|18|8 7 6 0|UCJC|10|Proyectos de interiorismo;Dibujo técnico;Materiales y acabados;Iluminación;Diseño de mobiliario|Estudios de interiorismo, arquitectura y decoración|UCJC=Diseño de Interiores (ESNE)
Diseño Multimedia y Gráfico|1|1|11,7|175 74 172 0|4|8 5 6 0|UCJC|10|Diseño gráfico;Tipografía;Diseño web;Animación;Fotografía|Estudios de diseño, agencias y medios digitales|UCJC=Diseño Multimedia y Gráfico (ESNE)
Artes Digitales|1|1|11,2|172 70 175 0|13|50 0 0 0|UCJC|10|Dibujo digital;Modelado y animación 3D;Efectos visuales;Diseño interactivo;Narrativa audiovisual|Estudios de animación, efectos visuales y videojuegos|
Diseño Integral y Gestión de la Imagen|1|1|11,7|175 161 74 0|4|8 5 26 0|URJC|80|Diseño gráfico;Identidad corporativa;Fotografía;Diseño web;Gestión de marcas|Agencias de publicidad y departamentos de comunicación|
# --- 2 Lenguas y literaturas
Lengua y Literatura Españolas|1|2|8,0|197 198 143 195|23|22 14 17 18|UCM UAM UAH UB UAB UGR US UMA UCA UAL UJA UHU UCO UZ UNIOVI UIB ULL ULPGC UCLM USAL UVA ULE UBU UEX USC UDC UVIGO UR UM UA UV EHU UNED UDG UDL URV|55|Lengua española;Literatura española;Lingüística general;Literatura hispanoamericana;Latín;Historia de la lengua;Comentario de textos|Edición y corrección de textos;Enseñanza del español como lengua extranjera|UGR=Filología Hispánica;US=Filología Hispánica;UCA=Filología Hispánica;UNIOVI=Lengua Española y sus Literaturas;UV=Estudios Hispánicos: Lengua Española y sus Literaturas;UBU=Español: Lengua y Literatura;UB=Filología Hispánica;UAM=Estudios Hispánicos
Estudios Ingleses|1|2|8,0|197 148 195 143|23|24 25 22 0|UCM UAM UAH UGR US UMA UCA UAL UJA UHU UCO UZ UNIOVI UIB ULL UCLM USAL UVA ULE UB UAB UDL URV UEX USC UDC UVIGO UR UM UA UV UJI EHU UNED|58|Lengua inglesa;Literatura inglesa;Literatura norteamericana;Lingüística inglesa;Cultura de los países de habla inglesa;Segunda lengua extranjera|Enseñanza de idiomas;Traducción;Empresas de turismo y comercio exterior|USC=Lengua y Literatura Inglesas;UDC=Inglés: Estudios Lingüísticos y Literarios;URV=Lengua y Literatura Inglesas;UNED=Estudios Ingleses: Lengua, Literatura y Cultura
Estudios Franceses|1|2|8,0|197 148 195 0|23|25 24 22 0|UCM UGR US UB USAL UV UA UCA UNIOVI UM ULL UZ UEX|50|Lengua francesa;Literatura francesa;Literaturas francófonas;Lingüística francesa;Traducción;Segunda lengua extranjera|Enseñanza del francés;Traducción;Turismo y comercio exterior|
Estudios Clásicos|1|2|8,9|197 199 143 0|23|22 14 17 18|UCM UAM UB UGR US UMA UCA USAL USC UZ UV ULL UVA|50|Lengua y literatura griegas;Lengua y literatura latinas;Historia antigua;Mitología;Lingüística indoeuropea|Enseñanza de Latín y Griego;Edición e investigación|UCM=Filología Clásica;UB=Filología Clásica;UGR=Filología Clásica;US=Filología Clásica;UMA=Filología Clásica;UCA=Filología Clásica;USAL=Filología Clásica;UV=Filología Clásica;ULL=Filología Clásica
Lengua y Literatura Catalanas|1|2|8,0|197 198 143 195|23|22 17 18 0|UB UAB UDG UDL URV UV UA UIB|50|Lengua catalana;Literatura catalana;Sociolingüística;Dialectología;Literatura occitana;Comentario de textos|Enseñanza, normalización lingüística y medios de comunicación|UV=Filología Catalana;UA=Filología Catalana;UB=Filología Catalana
Lengua y Literatura Gallegas|1|2|8,0|197 198 143 0|23|22 17 18 0|USC UDC|50|Lengua gallega;Literatura gallega;Lengua portuguesa;Sociolingüística;Comentario de textos|Enseñanza, normalización lingüística y medios de comunicación|UDC=Gallego y Portugués: Estudios Lingüísticos y Literarios
Estudios Vascos|1|2|8,0|197 198 143 195|23|22 17 18 0|EHU|50|Lengua vasca;Literatura vasca;Dialectología;Sociolingüística;Traducción|Enseñanza, normalización lingüística y medios de comunicación|
Estudios Árabes e Islámicos|1|2|8,9|197 195 140 0|23|25 17 18 0|UGR UCM|55|Lengua árabe;Literatura árabe;Historia del Islam;Dialectos árabes;Al-Ándalus|Traducción, cooperación internacional y diplomacia|UCM=Estudios Semíticos e Islámicos
Estudios de Asia Oriental|1|2|8,7|195 120 112 0|23|24 25 12 0|UAB US UMA|95|Lengua china o japonesa;Historia de Asia Oriental;Economía de Asia Oriental;Sociedad y cultura;Relaciones internacionales|Comercio internacional, turismo y traducción|
Estudios de Asia y África: Árabe, Chino y Japonés|1|2|8,7|195 120 140 0|23|24 25 12 0|UAM|90|Lengua árabe, china o japonesa;Historia de Asia y África;Antropología;Literaturas de Asia y África|Comercio internacional y cooperación|
Lingüística|1|2|8,3|197 198 27 0|23|22 14 24 0|UB UCM|60|Fonética y fonología;Morfología y sintaxis;Semántica;Psicolingüística;Lingüística computacional|Tecnologías del lenguaje y edición|UCM=Lingüística y Lenguas Aplicadas
Lenguas Modernas y sus Literaturas|1|2|8,0|197 148 195 0|23|24 25 22 0|UCM|55|Lengua moderna principal;Segunda lengua moderna;Literaturas europeas;Lingüística|Enseñanza de idiomas y traducción|
Lenguas Modernas, Cultura y Comunicación|1|2|8,7|195 148 162 0|23|24 25 22 0|UAM|70|Lengua moderna principal;Segunda lengua moderna;Cultura y comunicación;Literatura|Comunicación, enseñanza de idiomas y traducción|
Lenguas Aplicadas|1|2|8,3|195 148 119 0|23|24 25 0 0|UPF|95|Lenguas extranjeras;Lingüística aplicada;Terminología;Comunicación multilingüe;Tecnologías lingüísticas|Empresas, organismos internacionales y tecnologías del lenguaje|
Lenguas Extranjeras|1|2|8,0|195 148 197 0|23|24 25 22 0|UVIGO|55|Lengua inglesa;Lengua francesa o alemana o portuguesa;Literaturas en lengua extranjera;Lingüística|Enseñanza de idiomas y traducción|
Estudios Alemanes|1|2|8,0|197 195 148 0|23|25 24 22 0|USAL|50|Lengua alemana;Literatura alemana;Cultura de los países de lengua alemana;Lingüística alemana|Enseñanza y traducción|
Estudios Portugueses y Brasileños|1|2|8,0|197 195 148 0|23|25 24 22 0|USAL|50|Lengua portuguesa;Literatura portuguesa;Literatura brasileña;Cultura lusófona|Enseñanza y traducción|
Estudios Literarios|1|2|8,9|198 197 171 0|23|22 17 18 0|UB|60|Teoría de la literatura;Literatura comparada;Literaturas europeas;Crítica literaria;Escritura creativa|Edición, crítica y gestión cultural|
Estudios Hebreos y Arameos|1|2|8,9|197 195 199 0|23|22 14 18 0|UCM|50|Lengua hebrea;Lengua aramea;Literatura hebrea;Historia del pueblo judío|Traducción, investigación y gestión cultural|
# --- 3 Traducción e interpretación
Traducción e Interpretación|1|3|8,0|195 196 148 0|23|24 25 22 0|UGR UMA UCO UPO UAB UPF UVIC UJI UA USAL UVA UCM UVIGO UM EHU ULPGC UCJC UEM NEBRIJA CEU COMILLAS UAX UV UAH|95|Lengua A;Lengua B;Lengua C;Traducción general;Traducción especializada;Interpretación consecutiva y simultánea;Terminología|Agencias de traducción, organismos internacionales y editoriales|UV=Traducción y Mediación Interlingüística;UAH=Lenguas Modernas y Traducción
Traducción y Comunicación Intercultural|1|3|8,0|195 196 115 0|23|24 25 0 0|USJ|10|Lengua inglesa;Segunda lengua extranjera;Traducción;Comunicación intercultural|Traducción, comercio exterior y turismo|
# --- 4 Historia, geografía y arte
Historia|1|4|9,0|199 200 143 202|23|17 18 12 22|PUB -UC3M -UMH -UPNA -UAL -UBU -UDC -ULPGC -UJI -UPO UNED UNAV CEU UAO|55|Prehistoria;Historia Antigua;Historia Medieval;Historia Moderna;Historia Contemporánea;Historia de América;Paleografía|Archivos, museos, gestión del patrimonio y docencia|
Historia del Arte|1|4|9,11|203 180 112 143|5|17 26 18 12|PUB -UC3M -UMH -UPNA -UAL -UBU -UPO -UJI -UR +UNED|55|Arte antiguo;Arte medieval;Arte moderno;Arte contemporáneo;Museología;Patrimonio artístico;Historia del cine|Museos, galerías, patrimonio y turismo cultural|
Arqueología|1|4|9,0|200 199 180 0|5|17 12 3 13|UCM UB UAB UGR UJA|75|Prehistoria;Métodos arqueológicos;Arqueometría;Arqueología clásica;Patrimonio arqueológico|Empresas de arqueología, museos y administraciones|
Geografía y Ordenación del Territorio|3|4|9,1|102 61 222 98|22|12 20 13 0|UCM UAM UB UAB UGR US UMA UJA UZ UNIOVI UIB ULL ULPGC UC UCLM USAL UVA ULE USC UEX UM UV UA EHU URV UDG UDL|50|Geografía física;Geografía humana;Cartografía;Sistemas de información geográfica;Ordenación del territorio;Desarrollo local|Planificación territorial y urbanística, medio ambiente y cartografía|UB=Geografía;UGR=Geografía y Gestión del Territorio;US=Geografía y Gestión del Territorio;UMA=Geografía y Gestión del Territorio;UIB=Geografía;UV=Geografía y Medio Ambiente
Geografía e Historia|1|4|9,0|199 102 202 0|23|17 12 18 0|UNED UVIGO UR|50|Prehistoria;Historia Antigua, Medieval, Moderna y Contemporánea;Geografía física y humana;Historia del arte|Archivos, museos, patrimonio y docencia|
Ciencias de la Antigüedad|1|4|9,8|199 200 197 0|23|22 14 17 0|UAB UAM|60|Historia antigua;Arqueología clásica;Lenguas clásicas;Filología griega y latina|Museos, patrimonio e investigación|UAM=Ciencias y Lenguas de la Antigüedad
# --- 5 Filosofía y humanidades
Filosofía|1|5|9,6|201 143 144 0|23|18 22 14 17|UCM UAM UB UAB UGR US UMA UNIOVI UIB ULL UVA USAL USC UZ UV UM EHU UNED UDG UPSA UNAV|55|Historia de la filosofía;Lógica;Ética;Metafísica;Teoría del conocimiento;Estética;Filosofía política|Docencia, edición, comités de ética y gestión cultural|
Humanidades|1|5|9,7|201 199 115 198|23|17 18 12 22|UC3M UAL UPO UJI UA UCLM UDC UHU UJA UPF USAL UBU CEU UFV|55|Historia;Literatura;Filosofía;Arte;Lenguas;Gestión cultural;Humanidades digitales|Gestión cultural, edición, museos y comunicación|UJI=Humanidades: Estudios Interculturales
# --- 6 Música y artes escénicas
Historia y Ciencias de la Música|1|6|12,9|190 185 183 0|13|1 16 17 0|UGR UNIOVI USAL UVA UCM UAB UAM|55|Historia de la música;Análisis musical;Etnomusicología;Organología;Gestión musical;Música y medios audiovisuales|Docencia, crítica musical, archivos y gestión musical|UCM=Musicología;UAB=Musicología;UAM=Historia y Ciencias de la Música y Tecnología Musical
Artes Escénicas|1|6|12,0|187 188 173 0|13|2 16 0 0|NEBRIJA UCJC|10|Interpretación;Voz y dicción;Expresión corporal;Dirección escénica;Historia del teatro|Compañías de teatro, cine y televisión|
Artes Visuales y Danza|1|6|12,11|186 189 188 0|13|2 16 6 0|URJC|80|Técnica de danza;Coreografía;Artes visuales;Historia de la danza;Producción de espectáculos|Compañías de danza y enseñanza|
# --- 7 Ciencias de la vida
Biología|2|7|1,4|21 27 13 99|20|3 19 11 21|PUB -UC3M -UJA -UHU -ULPGC -UBU -UCLM -UDL -URV -UPF -UJI -UR -UPNA -UAL -UPO +UNAV UCV|85|Biología celular;Genética;Zoología;Botánica;Ecología;Fisiología;Bioquímica|Investigación, laboratorios, medio ambiente y docencia|
Bioquímica|2|7|1,4|26 27 13 22|20|3 19 11 21|UCM UAM UB UAB UGR US UMA UCO UNIOVI UV UM UNAV UCLM EHU UEX URV|115|Bioquímica estructural;Biología molecular;Enzimología;Genética molecular;Inmunología;Bioinformática|Investigación biomédica, industria farmacéutica y laboratorios|UV=Bioquímica y Ciencias Biomédicas;URV=Bioquímica y Biotecnología;EHU=Bioquímica y Biología Molecular
Biotecnología|2|7|1,4|22 26 27 13|20|3 19 11 21|UAB UB UDL UDG UPV UV UMH UPO UAL UFV UCAM UEM UNAV UCV USAL ULE UNIOVI UPM UCA USJ UZ EHU|118|Biología molecular;Microbiología;Ingeniería genética;Bioprocesos;Biotecnología vegetal;Bioinformática|Industria farmacéutica, agroalimentaria y de biotecnología|
Microbiología|2|7|1,4|13 27 108 0|20|3 19 11 0|UAB|115|Microbiología general;Virología;Inmunología;Microbiología clínica;Microbiología industrial|Laboratorios clínicos, industria alimentaria y farmacéutica|
Genética|2|7|1,4|27 13 26 0|20|3 19 11 0|UAB|120|Genética molecular;Genética humana;Genómica;Citogenética;Bioinformática|Investigación, diagnóstico genético y biotecnología|
Biología Humana|2|7|4,1|27 13 26 0|20|3 19 11 0|UPF|118|Biología celular;Fisiología humana;Genética;Farmacología;Epidemiología|Investigación biomédica y laboratorios|
Biología Sanitaria|2|7|4,1|13 27 26 0|21|3 19 11 0|UAH|105|Microbiología clínica;Parasitología;Inmunología;Análisis clínicos;Salud pública|Laboratorios clínicos e investigación sanitaria|
Nanociencia y Nanotecnología|2|7|3,1|27 43 24 0|20|11 19 21 3|UAB|120|Física cuántica;Química de materiales;Nanomateriales;Nanobiotecnología;Técnicas de caracterización|Investigación e industria de materiales avanzados|
Ciencias Experimentales|2|7|1,3|27 23 143 0|20|3 19 11 21|URJC|60|Biología;Química;Física;Geología;Matemáticas;Métodos experimentales|Laboratorios, docencia e investigación|
Ciencia y Tecnología de los Alimentos|2|22|1,4|104 108 11 0|14|3 19 11 21|UCM UAB UB UCO UGR UEX UZ ULE UVA UM UV USAL UNIOVI UVIGO UBU UCAV UPNA UIB EHU|60|Química de los alimentos;Microbiología alimentaria;Tecnología de los alimentos;Nutrición;Control de calidad;Seguridad alimentaria|Industria alimentaria, control de calidad y laboratorios|
# --- 8 Matemáticas, física y química
Matemáticas|2|8|3,0|28 29 68 143|16|21 11 20 0|UCM UAM UB UAB UPC UGR US UMA UCA UAL UJA UZ UNIOVI UIB ULL UC UVA USAL USC UVIGO UEX UM UV UA UJI EHU UR UNED UAH UCLM UDG URJC|110|Álgebra;Análisis matemático;Geometría y topología;Ecuaciones diferenciales;Probabilidad y estadística;Métodos numéricos;Programación|Finanzas y seguros, informática, consultoría y docencia|
Física|2|8|3,0|24 27 144 143|9|11 21 19 0|UCM UAM UB UAB UGR US UZ UNIOVI UIB ULL UC USAL UVA USC UM UV UA EHU UNED UCO UEX UNAV UAL|115|Mecánica;Electromagnetismo;Óptica;Termodinámica;Física cuántica;Física del estado sólido;Astrofísica|Investigación, energía, industria tecnológica y docencia|
Química|2|8|1,3|23 212 40 27|20|19 11 21 3|PUB -UC3M -UPF -UMH -UPNA -UDL -UBU -UPO -UAB -UDC +UAB UDC UBU UNED URL UNAV|65|Química general;Química orgánica;Química inorgánica;Química física;Química analítica;Bioquímica;Ingeniería química|Industria química, farmacéutica y alimentaria, laboratorios y docencia|URL=Química (IQS)
Estadística|2|8|3,5|29 68 131 0|16|21 20 11 0|UCM UGR US UB UVA USAL UC3M UMH|80|Probabilidad;Inferencia estadística;Muestreo;Modelos lineales;Minería de datos;Series temporales;Programación|Institutos de estadística, banca, seguros y análisis de datos|UCM=Estadística Aplicada;UC3M=Estadística y Empresa;UMH=Estadística Empresarial
Ingeniería Matemática|2|8|3,2|28 68 223 0|16|21 11 20 0|UCM|120|Análisis numérico;Modelización matemática;Optimización;Programación;Estadística computacional|Consultoría tecnológica, banca y análisis de datos|
Matemática Computacional|2|8|3,2|28 67 68 0|16|21 11 20 0|UJI|95|Álgebra;Cálculo;Programación;Algoritmos;Computación científica|Empresas de software y análisis de datos|
Matemáticas y Estadística|2|8|3,5|28 29 68 0|16|21 20 11 0|UCM|110|Álgebra;Análisis;Probabilidad;Inferencia estadística;Estadística computacional|Banca, seguros y análisis de datos|
# --- 9 Ciencias de la Tierra y del medio ambiente
Geología|2|9|1,0|25 214 98 0|15|13 3 19 11|UCM UB UAB UGR UHU UNIOVI USAL UZ EHU UA|55|Mineralogía;Petrología;Paleontología;Geología estructural;Hidrogeología;Geofísica;Cartografía geológica|Geotecnia, minería, aguas subterráneas y medio ambiente|
Ciencias Ambientales|2|9|1,0|98 99 101 100|22|3 19 13 4|UAH UAM URJC UGR UAL UCA UCO UJA UMA UPO UHU UB UAB UDG UV UPV UMH UCLM ULE USAL UVIGO UEX UM EHU UNED UCAV UEM UFV UCV|60|Ecología;Edafología;Contaminación ambiental;Gestión de residuos;Evaluación de impacto ambiental;Legislación ambiental|Consultoría ambiental, administraciones y empresas de gestión ambiental|
Ciencias del Mar|2|9|1,0|103 97 98 0|19|3 19 13 11|UCA ULPGC UVIGO UA UCV|75|Oceanografía física;Oceanografía química;Biología marina;Geología marina;Gestión del litoral|Investigación marina, acuicultura y gestión costera|
# --- 10 Economía y empresa
Administración y Dirección de Empresas|3|10|5,0|124 125 126 119|2|9 20 12 10|PUB UPV UPCT UNED UOC UCAM UCV UCH UEM UFV NEBRIJA CEU COMILLAS UCJC UAX UNAV DEUSTO MU LOYOLA USJ UIC URL UAO UVIC UEMC UPSA UNIR IEU UDIMA VIU UI1 UFPC|75|Contabilidad;Economía;Marketing;Finanzas;Dirección de operaciones;Recursos humanos;Dirección estratégica|Empresas de todos los sectores, banca, consultoría y administraciones|URL=Administración y Dirección de Empresas (ESADE)
Economía|3|10|5,0|123 126 29 137|2|9 20 12 0|PUB -UHU -UJA -UAL -UBU -UDL -UMH -UR +UNED UNAV DEUSTO COMILLAS CEU UFV LOYOLA|80|Microeconomía;Macroeconomía;Econometría;Economía pública;Economía internacional;Historia económica|Servicios de estudios, banca, consultoría y administraciones|
Finanzas y Contabilidad|3|10|5,0|125 126 130 131|2|9 20 0 0|UGR US UMA UCA UJA UHU UPO UV UZ UEX UC3M URJC UAL UCM|60|Contabilidad financiera;Auditoría;Matemáticas financieras;Mercados financieros;Fiscalidad;Análisis de estados financieros|Auditoría, banca, seguros y departamentos financieros|URJC=Contabilidad y Finanzas;UCM=Finanzas, Banca y Seguros
Marketing e Investigación de Mercados|3|10|5,7|119 161 118 0|6|9 20 0 0|UGR US UMA UAL UV UB URJC UZ ULE UVA UM UEM UFV UCJC NEBRIJA CEU UOC UNIR|70|Dirección comercial;Investigación de mercados;Comportamiento del consumidor;Comunicación comercial;Marketing digital|Departamentos de marketing, agencias e institutos de estudios de mercado|URJC=Marketing;UM=Marketing;UFV=Marketing
Comercio|3|10|5,0|120 122 117 0|6|9 20 0 0|UCM UVA UCLM ULE|55|Distribución comercial;Comercio internacional;Logística;Marketing;Derecho mercantil|Comercio exterior, distribución y logística|ULE=Comercio Internacional
Economía Financiera y Actuarial|3|10|5,3|131 126 29 0|2|20 21 9 0|UV|80|Matemática actuarial;Estadística;Mercados financieros;Gestión de riesgos;Seguros|Compañías de seguros, banca y gestión de riesgos|
Economía y Negocios Internacionales|3|10|5,7|120 123 124 0|2|9 20 0 0|UAH|70|Economía internacional;Comercio exterior;Finanzas internacionales;Marketing internacional|Empresas exportadoras, comercio exterior y organismos internacionales|
Negocios y Marketing Internacionales|3|10|5,7|120 119 124 0|6|9 20 0 0|UPF|90|Negocios internacionales;Marketing;Logística internacional;Idiomas de los negocios|Comercio exterior y marketing internacional|UPF=Negocios y Marketing Internacionales (ESCI)
Empresa y Tecnología|3|10|5,2|124 41 66 0|2|9 20 21 0|UAB|70|Gestión de empresas;Sistemas de información;Innovación tecnológica;Dirección de proyectos|Empresas tecnológicas y consultoría|
# --- 11 Derecho y relaciones laborales
Derecho|3|11|6,0|133 134 135 137|2|12 9 18 0|PUB -UMH +UMH UNED UOC UCAM UCV UCH UEM UFV NEBRIJA CEU COMILLAS UCJC UAX UNAV DEUSTO LOYOLA USJ UIC URL UAO UVIC UPSA UNIR IEU UEMC UCAV UDIMA VIU UI1|70|Derecho civil;Derecho penal;Derecho constitucional;Derecho administrativo;Derecho mercantil;Derecho del trabajo;Derecho internacional|Abogacía, judicatura, notarías, administraciones y empresas|
Relaciones Laborales y Recursos Humanos|3|11|6,5|129 138 137 158|2|9 12 18 0|PUB -UPF -UC3M +UC3M UNED UOC UCAM|55|Derecho del trabajo;Seguridad Social;Dirección de recursos humanos;Sociología del trabajo;Prevención de riesgos laborales|Departamentos de personal, asesorías laborales y administraciones|UB=Relaciones Laborales;UAB=Relaciones Laborales;URV=Relaciones Laborales y Empleo
# --- 12 Ciencia política, sociología y relaciones internacionales
Ciencia Política y Administración Pública|3|12|6,0|139 137 155 0|2|12 18 9 0|UCM UAM UC3M UB UAB UPF UGR UPO USC UV UM UNED USAL|75|Teoría política;Sistemas políticos;Administración pública;Políticas públicas;Relaciones internacionales;Análisis electoral|Administraciones, partidos, ONG, consultoría política y periodismo|UCM=Ciencias Políticas;UPF=Ciencias Políticas y de la Administración;UB=Ciencias Políticas y de la Administración
Sociología|3|12|6,0|155 29 149 0|23|20 12 18 0|UCM UAM UAB UB UGR UPO UA UV UDC USAL UPNA UNED EHU URJC UCLM|55|Teoría sociológica;Métodos de investigación social;Estadística;Estructura social;Sociología urbana;Demografía|Investigación social, estudios de opinión y servicios sociales|UPNA=Sociología Aplicada
Relaciones Internacionales|3|12|6,5|140 139 120 0|2|24 12 18 0|UCM URJC NEBRIJA UEM UFV COMILLAS CEU UCJC LOYOLA DEUSTO|105|Derecho internacional;Economía internacional;Historia de las relaciones internacionales;Política exterior;Organizaciones internacionales;Idiomas|Organismos internacionales, diplomacia, ONG y empresas multinacionales|
Antropología Social y Cultural|3|12|9,6|156 155 0 0|23|18 12 17 0|UCM UAM UB UAB UGR US UNED EHU|55|Teoría antropológica;Etnografía;Antropología del parentesco;Antropología de la religión;Métodos de investigación|Investigación social, cooperación y gestión cultural|
Gestión y Administración Pública|3|12|6,5|137 127 132 0|2|9 12 0 0|UCM US UCO UJA UPV UV UM UNIOVI ULE USC EHU UDC UGR|50|Derecho administrativo;Gestión pública;Contabilidad pública;Políticas públicas;Organización administrativa|Administraciones públicas y empresas de servicios públicos|
Filosofía, Política y Economía|3|12|6,9|139 123 201 0|2|18 20 12 0|UC3M UAM UPF|125|Filosofía;Ciencia política;Economía;Teoría de la decisión;Ética pública|Administraciones, organismos internacionales y consultoría|
Antropología y Evolución Humana|3|12|9,1|156 200 0 0|23|3 18 12 0|UOC URV|10|Evolución humana;Antropología física;Antropología social;Prehistoria;Genética de poblaciones|Investigación, museos y gestión del patrimonio|
Ciencias Jurídicas de las Administraciones Públicas|3|11|6,0|137 132 0 0|2|50 0 0 0|UNED|10|Derecho administrativo;Derecho constitucional;Hacienda pública;Gestión pública|Administraciones públicas|
Estudios Internacionales|3|12|6,5|140 139 120 0|2|24 12 18 0|UC3M|115|Relaciones internacionales;Derecho internacional;Economía internacional;Historia;Idiomas|Organismos internacionales y diplomacia|
# --- 13 Educación
Educación Infantil|3|13|10,0|141 146 145 0|23|18 20 12 0|PUB -UC3M -UPF -UMH -UAM +UAM UNED UCAM UCV UCH UEM UFV NEBRIJA CEU COMILLAS UCJC UAX UNAV DEUSTO MU LOYOLA USJ UIC URL UAO UVIC UPSA UNIR UCAV UEMC VIU UI1|78|Psicología del desarrollo;Didáctica;Desarrollo del lenguaje;Expresión musical y plástica;Educación física infantil;Prácticas en escuelas|Escuelas infantiles y colegios, ludotecas y editoriales educativas|UCM=Maestro en Educación Infantil;UAM=Maestro en Educación Infantil;UNIOVI=Maestro en Educación Infantil;UV=Maestro/a en Educación Infantil;UB=Maestro de Educación Infantil
Educación Primaria|3|13|10,0|142 143 147 0|23|18 20 12 0|PUB -UC3M -UPF -UMH -UAM +UAM UNED UCAM UCV UCH UEM UFV NEBRIJA CEU COMILLAS UCJC UAX UNAV DEUSTO MU LOYOLA USJ UIC URL UAO UVIC UPSA UNIR UCAV UEMC VIU UI1|80|Didáctica de las matemáticas;Didáctica de la lengua;Ciencias experimentales;Ciencias sociales;Educación física;Lengua extranjera;Prácticas en colegios|Colegios, educación no formal y editoriales educativas|UCM=Maestro en Educación Primaria;UAM=Maestro en Educación Primaria;UNIOVI=Maestro en Educación Primaria;UV=Maestro/a en Educación Primaria;UB=Maestro de Educación Primaria
Pedagogía|3|13|10,0|145 147 159 0|23|18 12 20 0|UCM UB UAB UGR US UMA UV UM UNED USAL UNIOVI UIB UDC USC UDG URV EHU UNAV|60|Teoría de la educación;Orientación educativa;Diseño y evaluación de programas;Educación especial;Formación en la empresa|Orientación, formación de personas adultas y en empresas, gestión educativa|
Educación Social|3|13|10,0|150 153 151 0|23|18 12 20 0|UCM UB UAB UGR UMA UCO UHU UV UM UNED UVA UDC USC UVIGO UPO EHU UDG UDL URV UIB DEUSTO|65|Pedagogía social;Intervención socioeducativa;Educación de personas adultas;Animación sociocultural;Exclusión social|Servicios sociales, centros de menores, ONG y animación sociocultural|
# --- 14 Comunicación e información
Periodismo|3|14|7,0|160 164 163 198|13|12 17 18 24|UCM UC3M URJC US UMA UAB UPF UV UM USC UVA UCLM ULL EHU UMH UJI UZ UNAV CEU UCH UFV UEM NEBRIJA UCJC URL UAO UVIC USJ UPSA UCAM|95|Redacción periodística;Periodismo digital;Géneros informativos;Historia del periodismo;Radio y televisión;Derecho de la información|Prensa, radio, televisión, medios digitales y gabinetes de comunicación|
Comunicación Audiovisual|3|14|7,11|166 171 170 167|13|5 27 12 17|UCM UC3M URJC US UMA UGR UAB UPF UV UPV UM USC UVIGO UVA UCLM EHU UMH UJI UEX UNAV CEU UCH UFV UEM NEBRIJA UCJC URL UIC UAO UVIC USJ UPSA UCAM ULL UA|100|Narrativa audiovisual;Realización;Guion;Producción;Montaje;Tecnología audiovisual;Historia del cine|Televisión, cine, productoras, publicidad y medios digitales|
Publicidad y Relaciones Públicas|3|14|7,0|161 162 119 115|6|5 12 9 0|UCM URJC US UMA UAB UV UA UVIGO UVA EHU UJI UCAM UNAV CEU UCH UFV UEM NEBRIJA UCJC URL UAO UVIC USJ UPSA UCLM|85|Creatividad publicitaria;Planificación de medios;Relaciones públicas;Marketing;Diseño gráfico;Comunicación corporativa|Agencias de publicidad, departamentos de comunicación y marketing|
Información y Documentación|3|14|7,9|165 202 163 0|23|12 17 18 0|UCM UC3M UGR UB USAL UEX UM UV UZ ULE UA UOC|50|Archivística;Biblioteconomía;Gestión de la información;Bases de datos;Documentación digital|Bibliotecas, archivos, centros de documentación y gestión de contenidos|UC3M=Gestión de la Información y Contenidos Digitales
Comunicación|3|14|7,0|160 162 163 0|13|50 0 0 0|UOC DEUSTO|10|Teoría de la comunicación;Comunicación digital;Comunicación corporativa;Producción de contenidos|Gabinetes de comunicación y medios digitales|
Protocolo y Organización de Eventos|3|14|7,0|115 162 0 0|6|50 0 0 0|UCJC|10|Protocolo oficial;Organización de eventos;Comunicación institucional;Turismo de reuniones|Organización de congresos y eventos, protocolo institucional|
Cinematografía y Artes Audiovisuales|1|14|11,7|166 171 167 0|13|5 27 0 0|UB|10|Dirección cinematográfica;Guion;Fotografía;Montaje;Producción|Cine, televisión y publicidad|UB=Cinematografía y Artes Audiovisuales (ESCAC)
# --- 15 Turismo y gastronomía
Turismo|3|15|7,5|111 113 112 115|11|24 25 12 9|PUB UPV -UC3M -UPF -UMH -UPNA -UBU -UAB -UAM -UCO -UPO -UR -UAL -UDC -UVIGO -ULE -UVA +UVIGO UVA ULE UDC UNED UOC UCAM UEM NEBRIJA UCJC UCV DEUSTO|55|Economía del turismo;Dirección de empresas turísticas;Marketing turístico;Idiomas;Patrimonio cultural;Planificación turística|Hoteles, agencias de viajes, turismo cultural y administraciones|
Gastronomía y Artes Culinarias|3|15|7,11|107 105 111 0|11|50 0 0 0|MU UEM|10|Técnicas culinarias;Ciencia de los alimentos;Gestión de restaurantes;Innovación culinaria;Enología|Restauración, industria alimentaria e innovación culinaria|MU=Gastronomía y Artes Culinarias (Basque Culinary Center)
Ciencias Culinarias y Gastronómicas|2|15|1,7|107 104 108 0|11|3 19 9 0|UB|70|Química de los alimentos;Técnicas culinarias;Nutrición;Gestión de la restauración|Restauración, industria alimentaria e innovación culinaria|
# --- 16 Psicología y trabajo social
Psicología|5|16|10,4|157 158 159 147|23|3 18 20 21|PUB -UC3M -UPF -UAH -UPO -UBU -UCLM -UDC -UDL -UHU -UPNA -URV +UPO UHU URV UCLM UNED UOC UCAM UCV UCH UEM UFV NEBRIJA CEU COMILLAS UCJC UAX UNAV DEUSTO LOYOLA USJ UIC URL UAO UVIC UPSA UNIR UDIMA VIU UI1 UFPC|88|Psicología básica;Psicobiología;Psicología del desarrollo;Psicología social;Psicopatología;Evaluación psicológica;Tratamiento psicológico|Psicología clínica y sanitaria, educativa, del trabajo y social|
Trabajo Social|3|16|10,0|149 151 150 0|23|18 12 20 0|PUB -UC3M -UPF -UAM -UAH -UC -UBU -UAB -UDG -UMH -UPNA -UIB -UDC +UIB UDC UPNA UNED UCAM UCJC COMILLAS UNIR DEUSTO|60|Trabajo social individual y familiar;Servicios sociales;Política social;Intervención comunitaria;Derecho de familia;Prácticas|Servicios sociales, sanidad, justicia, ONG y empresas|
# --- 17 Actividad física y deporte
Ciencias de la Actividad Física y del Deporte|3|17|4,10|30 34 35 37|1|3 11 21 0|UPM UGR US UCA UAL UJA UPO UEX UZ UNIOVI UIB ULPGC ULE UVA UB UDL UV UA UMH UM UCLM UCM UAM URJC UAH UDC UVIGO EHU UPNA UCAM UCV UCH UEM UFV CEU UCJC UAX USJ URL UVIC UEMC UPSA UNEAT UEC|95|Anatomía y fisiología del ejercicio;Biomecánica;Entrenamiento deportivo;Actividad física y salud;Gestión deportiva;Deportes individuales y colectivos|Enseñanza, entrenamiento, gestión deportiva y actividad física para la salud|UPM=Ciencias de la Actividad Física y del Deporte (INEF);UB=Ciencias de la Actividad Física y del Deporte (INEFC);UDL=Ciencias de la Actividad Física y del Deporte (INEFC)
# --- 18 Criminología y seguridad
Criminología|3|18|6,10|54 53 55 149|22|18 12 20 0|UAB UB UGR US UMA UCA UV UA UCLM USAL EHU URJC UCM UM UDG UCJC UEM NEBRIJA UCAM UCV UOC UNIR UDIMA UI1 UJI|80|Criminología general;Derecho penal;Psicología criminal;Victimología;Política criminal;Criminalística|Seguridad pública y privada, centros penitenciarios, justicia y atención a víctimas|UCA=Criminología y Seguridad;UJI=Criminología y Seguridad
Prevención y Seguridad Integral|3|18|6,2|49 51 50 0|22|50 0 0 0|UAB|55|Seguridad pública;Gestión de emergencias;Prevención de riesgos;Seguridad privada;Protección civil|Seguridad pública y privada, emergencias y protección civil|
# --- 19 Arquitectura, edificación y obra civil
Fundamentos de la Arquitectura|4|19|2,11|56 61 65 62|7|7 21 11 6|UPM UPC US UGR UMA UPV UA UVA UPCT UDC UAH UCLM EHU UZ ULPGC UNAV UEM CEU UCJC UIC URL UCH USJ UAX NEBRIJA|85|Proyectos arquitectónicos;Dibujo y expresión gráfica;Estructuras;Construcción;Urbanismo;Historia de la arquitectura;Instalaciones|Estudios de arquitectura, urbanismo, rehabilitación y administraciones|UPC=Estudios de Arquitectura;US=Fundamentos de Arquitectura;UGR=Fundamentos de Arquitectura;UZ=Estudios en Arquitectura;ULPGC=Arquitectura;URL=Estudios de Arquitectura (La Salle);UIC=Arquitectura
Arquitectura Técnica|4|19|2,0|57 63 49 62|7|7 21 11 9|UPM UPV US UGR UPC UDC UA UBU USAL UEX UCLM UPCT ULPGC ULL EHU UDG UAX UEM CEU UCAM UCH|50|Construcción;Estructuras;Materiales;Instalaciones;Gestión de obras;Seguridad y salud;Topografía|Dirección de obra, constructoras, rehabilitación y seguridad|UPM=Edificación;US=Edificación;UGR=Edificación;UEX=Edificación;UPC=Arquitectura Técnica y Edificación;UPCT=Ingeniería de Edificación;EHU=Ingeniería de Edificación
Ingeniería Civil|4|19|2,0|59 58 60 63|7|21 11 7 19|UPM UPC UPV UGR US UCA UJA UMA UBU USAL UCLM UPCT UA UDC UEX UNIOVI UC EHU ULL UAX UEM|55|Estructuras;Hidráulica;Geotecnia;Carreteras y ferrocarriles;Urbanismo;Obras marítimas;Topografía|Constructoras, ingenierías, administraciones y gestión de infraestructuras|UPM=Ingeniería Civil y Territorial;UCLM=Ingeniería Civil y Territorial;UDC=Tecnología de la Ingeniería Civil
Ingeniería Geomática y Topografía|4|19|2,9|60 222 102 0|7|21 11 7 12|UPM UPV UJA USAL UEX UNIOVI|50|Topografía;Geodesia;Fotogrametría;Cartografía;Teledetección;Sistemas de información geográfica|Cartografía, catastro, obra civil y empresas de geoinformación|UPM=Ingeniería Geomática;UNIOVI=Ingeniería Geomática
Paisajismo|4|19|11,2|94 61 56 0|3|6 7 3 0|UPC|55|Proyectos de paisaje;Botánica;Ecología del paisaje;Jardinería;Urbanismo|Estudios de paisajismo, jardinería pública y urbanismo|
# --- 20 Ingeniería industrial
Ingeniería en Tecnologías Industriales|4|20|2,3|38 39 75 41|10|21 11 7 19|UPM UPC UPV US UGR UMA UCA UJA UZ UNIOVI UC UVA UCLM UPCT UA UJI EHU UPNA UNAV UC3M COMILLAS UEM UNED UDC UVIGO UEX|95|Cálculo;Física;Mecánica;Termodinámica;Electrotecnia;Ciencia de materiales;Organización industrial|Industria, energía, consultoría e ingeniería de proyectos|COMILLAS=Ingeniería en Tecnologías Industriales (ICAI)
Ingeniería Mecánica|4|20|2,0|39 48 84 38|10|21 11 7 19|PUB UPM UPC UPV UPCT -UPF -UPO -UAL -UB -UAM -UCM -UMA -UGR -UIB -UR -UAB -UDG -UPNA -UMH UMH UPNA UDG UAX UEM UNAV MU DEUSTO UNED UMA UR|60|Mecánica;Diseño de máquinas;Termotecnia;Mecánica de fluidos;Fabricación;Ciencia de materiales;Teoría de máquinas|Industria del automóvil, máquinas, energía y mantenimiento|
Ingeniería Eléctrica|4|20|2,0|75 78 80 77|8|21 11 7 19|UPM UPC UPV US UCA UJA UCO UZ UNIOVI UC UVA USAL UCLM UPCT UVIGO UDC UEX ULPGC UC3M EHU UNED UMA UIB UR|50|Circuitos;Máquinas eléctricas;Sistemas eléctricos de potencia;Electrónica;Instalaciones eléctricas;Energías renovables|Compañías eléctricas, instalaciones, energía y mantenimiento|
Ingeniería Electrónica Industrial y Automática|4|20|2,0|76 81 84 0|8|21 11 7 19|PUB UPM UPC UPV UPCT -UPF -UPO -UAL -UAM -UCM -UB -UGR -UIB -UAB -UPNA -USC +UAB UPNA UIB UAL UAX UEM MU DEUSTO UNAV UNED|65|Electrónica analógica y digital;Automática;Robótica;Instrumentación;Control;Electrónica de potencia|Automatización industrial, robótica, fabricación y mantenimiento|
Ingeniería en Organización Industrial|4|20|2,5|41 47 124 0|10|21 11 9 7|UPC UPV UMA UCA US UVA UDC UVIGO EHU DEUSTO MU UNAV UJA UZ UNIR UPM|70|Organización de la producción;Logística;Gestión de la calidad;Investigación operativa;Dirección de proyectos;Economía de la empresa|Dirección de producción, logística, calidad y consultoría|UPM=Ingeniería de Organización
Ingeniería Biomédica|4|20|2,4|44 27 76 0|21|21 11 3 19|UPC UB UPM UC3M UPV UPF UNAV UEM|120|Biología celular;Biomecánica;Instrumentación biomédica;Imagen médica;Biomateriales;Señales biomédicas|Industria de tecnología sanitaria, hospitales e investigación|
Ingeniería en Diseño Industrial y Desarrollo de Producto|4|20|2,11|177 48 39 0|10|7 21 11 8|UPM UPV UPC UCA UMA UZ UVA UDC UJI UNAV EHU MU US|80|Diseño de producto;Expresión gráfica;Diseño asistido por ordenador;Materiales;Procesos de fabricación;Ergonomía|Diseño de producto, oficinas técnicas e industria|
Ingeniería de Tecnología y Diseño Textil|4|20|2,11|176 47 0 0|24|21 11 19 7|UPC|50|Tecnología textil;Química textil;Diseño textil;Procesos de fabricación;Gestión de la producción|Industria textil y de la moda|
Ingeniería de la Salud|4|20|2,4|44 66 27 0|21|21 11 3 19|US UMA UBU|100|Informática biomédica;Bioingeniería;Biología;Física médica;Señales e imágenes médicas|Tecnología sanitaria, bioinformática e investigación|
Ingeniería Física|4|20|3,2|24 76 27 0|9|21 11 19 0|UPC|120|Física;Matemáticas;Electrónica;Óptica;Ciencia de materiales;Física computacional|Investigación y desarrollo tecnológico|
# --- 21 Informática y telecomunicación
Ingeniería Informática|4|21|2,3|66 67 69 71|16|21 11 9 0|PUB UPM UPC UPV +UAX UEM UFV NEBRIJA CEU COMILLAS UCJC UCAM UCV UCH DEUSTO MU USJ URL UVIC UNIR UOC UNED UEMC UPSA UDIMA UI1|70|Programación;Estructuras de datos;Sistemas operativos;Redes;Bases de datos;Ingeniería del software;Inteligencia artificial|Desarrollo de software, sistemas, ciberseguridad y consultoría tecnológica|URL=Ingeniería Informática (La Salle)
Ingeniería de Tecnologías de Telecomunicación|4|21|2,3|72 79 76 69|8|21 11 7 0|UPM UPC UPV UGR US UMA UC UVIGO UZ UVA EHU UPCT UPNA UC3M UAH URJC UA UV UNIOVI UAM ULPGC UCLM COMILLAS UEM|70|Señales y sistemas;Electrónica;Comunicaciones;Redes;Antenas y propagación;Sistemas de telecomunicación|Operadoras, ingeniería de redes, electrónica y audiovisual|UPM=Ingeniería de Tecnologías y Servicios de Telecomunicación;UPC=Ingeniería de Sistemas TIC;COMILLAS=Ingeniería en Tecnologías de Telecomunicación (ICAI)
Ingeniería Telemática|4|21|2,3|72 69 66 0|16|21 11 0 0|UPM UPC UC3M URJC UV|60|Redes de ordenadores;Servicios telemáticos;Programación;Seguridad de redes;Sistemas distribuidos|Operadoras, redes y servicios en Internet|
Ingeniería de Sistemas de Telecomunicación|4|21|2,3|72 79 0 0|8|21 11 7 0|UMA UPC UAB UAH UPCT UPV UC3M|55|Comunicaciones;Transmisión;Radiocomunicación;Redes;Electrónica|Operadoras y empresas de telecomunicación|UPV=Ingeniería de Sistemas de Telecomunicación, Sonido e Imagen;UC3M=Ingeniería de Sistemas de Comunicaciones
Ingeniería de Sistemas Electrónicos|4|21|2,3|76 72 81 0|8|21 11 7 0|UPM UMA|55|Electrónica analógica y digital;Microprocesadores;Sistemas empotrados;Instrumentación|Diseño electrónico y sistemas empotrados|
Ingeniería Electrónica de Telecomunicación|4|21|2,3|76 72 0 0|8|21 11 0 0|UB UV UAB EHU|60|Electrónica;Comunicaciones;Sistemas digitales;Circuitos integrados|Electrónica y telecomunicaciones|EHU=Ingeniería Electrónica
Ingeniería Electrónica de Comunicaciones|4|21|2,3|76 72 24 0|8|21 11 0 0|UCM UAH|60|Física;Electrónica;Comunicaciones;Circuitos;Sistemas digitales|Electrónica y telecomunicaciones|
Ingeniería de Sonido e Imagen|4|21|2,11|168 72 166 0|13|21 11 27 0|UPM UPC UC3M UPV UA UMA|60|Acústica;Tratamiento de señales de audio y vídeo;Sistemas audiovisuales;Electroacústica;Producción audiovisual|Radio, televisión, estudios de grabación y acústica|UPC=Ingeniería de Sistemas Audiovisuales;UC3M=Ingeniería de Sistemas Audiovisuales;UA=Ingeniería en Sonido e Imagen en Telecomunicación
Ingeniería de Computadores|4|21|2,3|66 76 69 0|16|21 11 0 0|UCM UPM URJC UMA US UAH|60|Arquitectura de computadores;Sistemas empotrados;Diseño digital;Redes;Sistemas operativos|Diseño de hardware, sistemas empotrados y redes|US=Ingeniería Informática - Ingeniería de Computadores
Ingeniería del Software|4|21|2,3|67 66 0 0|16|21 11 0 0|UCM UPM URJC US UMA UNIOVI UEX|70|Programación;Ingeniería de requisitos;Diseño del software;Pruebas;Gestión de proyectos|Desarrollo de software y consultoría|US=Ingeniería Informática - Ingeniería del Software;UNIOVI=Ingeniería Informática del Software
Ingeniería de Sistemas de Información|4|21|2,5|66 69 124 0|16|21 11 9 0|UAH UCLM EHU UPO|55|Sistemas de información;Bases de datos;Programación;Gestión de empresas|Consultoría y sistemas de información de empresas|UCLM=Ingeniería Informática - Sistemas de Información;EHU=Ingeniería Informática de Gestión y Sistemas de Información;UPO=Ingeniería Informática en Sistemas de Información
Ingeniería en Tecnologías de la Información|4|21|2,3|69 66 0 0|16|21 11 0 0|UNED|10|Programación;Redes;Sistemas operativos;Seguridad|Sistemas y redes|
Ciencia de Datos|4|21|3,2|68 223 29 0|16|21 20 11 0|UPV UPC UV UC3M|115|Estadística;Programación;Aprendizaje automático;Bases de datos;Visualización de datos|Análisis de datos en empresas, banca e investigación|UPC=Ciencia e Ingeniería de Datos;UC3M=Ciencia e Ingeniería de Datos
Matemáticas e Informática|4|21|3,2|28 66 223 0|16|21 11 0 0|UPM|100|Matemáticas;Programación;Algoritmos;Computación|Software, análisis de datos e investigación|
Diseño y Desarrollo de Videojuegos|4|21|2,11|70 172 67 0|16|21 8 11 0|URJC UJI UCM UCJC UPC UEM|85|Programación;Diseño de videojuegos;Gráficos por computador;Animación;Inteligencia artificial para juegos|Estudios de videojuegos, aplicaciones interactivas y simulación|UCM=Desarrollo de Videojuegos;UPC=Diseño y Desarrollo de Videojuegos (CITM)
Ingeniería Multimedia|4|21|2,11|74 70 67 0|16|21 11 8 0|UA UV URL|70|Programación;Diseño web;Gráficos y animación;Sistemas multimedia;Videojuegos|Desarrollo web y multimedia, videojuegos|
Multimedia|4|21|11,2|74 70 175 0|16|50 0 0 0|UOC|10|Programación;Diseño gráfico;Producción audiovisual;Diseño web;Animación|Producción multimedia y desarrollo web|
Ingeniería Robótica|4|21|2,3|81 66 76 0|8|21 11 7 0|UA|90|Robótica;Programación;Electrónica;Visión por computador;Control|Automatización y robótica industrial y de servicios|
# --- 22 Ingeniería agraria, forestal y alimentaria
Ingeniería Agrícola|4|22|1,2|89 91 88 0|3|3 19 21 11|UPM UPV UCO US UAL UHU UDL UVA ULE USAL UCLM UEX USC UMH UPCT ULL|50|Producción vegetal;Producción animal;Ingeniería rural;Hidráulica y riegos;Maquinaria agrícola;Economía agraria|Explotaciones agrarias, cooperativas, industria agroalimentaria y administraciones|UPM=Ingeniería Agroambiental;UPV=Ingeniería Agronómica y del Medio Natural;UCO=Ingeniería Agronómica;UDL=Ingeniería Agraria y Alimentaria;UVA=Ingeniería Agrícola y del Medio Rural;ULE=Ingeniería Agraria;UCLM=Ingeniería Agrícola y Agroalimentaria;UEX=Ingeniería de las Explotaciones Agropecuarias;USC=Ingeniería Agrícola y Agroalimentaria;UMH=Ingeniería Agroalimentaria y Agroambiental;UPCT=Ingeniería Agroalimentaria y de Sistemas Biológicos;ULL=Ingeniería Agrícola y del Medio Rural
Ingeniería Agroalimentaria y del Medio Rural|4|22|1,2|89 91 104 0|3|3 19 21 11|UZ UPNA UIB UBU UPV|50|Producción vegetal y animal;Industrias agroalimentarias;Ingeniería rural;Hidráulica;Desarrollo rural|Explotaciones agrarias, industria agroalimentaria y desarrollo rural|
Ingeniería Forestal|4|22|1,2|90 93 100 0|3|3 19 21 13|UPM UPV UCO UHU UVA ULE UEX UDL UVIGO USC UNIOVI UCLM|50|Botánica forestal;Selvicultura;Ordenación de montes;Incendios forestales;Industrias forestales;Hidrología|Gestión forestal, espacios naturales, industria de la madera y administraciones|UPV=Ingeniería Forestal y del Medio Natural;UEX=Ingeniería Forestal y del Medio Natural;USC=Ingeniería Forestal y del Medio Natural;UNIOVI=Ingeniería Forestal y del Medio Natural;UCLM=Ingeniería Forestal y del Medio Natural;UVA=Ingeniería Forestal: Industrias Forestales
Ingeniería Alimentaria|4|22|1,2|104 108 0 0|14|3 19 21 0|UPC|50|Tecnología de los alimentos;Ingeniería de procesos;Microbiología;Calidad y seguridad alimentaria|Industria alimentaria|
Ingeniería de Sistemas Biológicos|4|22|1,2|22 89 27 0|3|3 19 21 0|UPC|60|Biología;Biotecnología;Ingeniería de bioprocesos;Sistemas agrarios|Biotecnología, agroindustria y medio ambiente|
Ingeniería del Medio Natural|4|22|1,2|90 98 100 0|22|3 19 21 13|UPM|50|Ecología;Gestión de espacios naturales;Restauración del medio natural;Hidrología;Fauna y flora|Gestión de espacios protegidos y medio ambiente|
Ingeniería de las Industrias Agrarias y Alimentarias|4|22|1,2|104 108 89 0|14|3 19 21 11|UVA UEX|50|Tecnología de los alimentos;Ingeniería de procesos;Microbiología;Control de calidad;Instalaciones industriales|Industria alimentaria y control de calidad|
Enología|2|22|1,0|95 104 108 0|14|3 19 21 0|UR URV UVA UCA|55|Viticultura;Química enológica;Microbiología enológica;Elaboración de vinos;Análisis sensorial|Bodegas, laboratorios enológicos y comercialización del vino|
# --- 23 Ingeniería aeroespacial, naval y del transporte
Ingeniería Aeroespacial|4|23|2,3|42 86 206 205|10|21 11 7 19|UPM UPC UPV US UC3M ULE UVIGO URJC UCA UEM UAX|115|Aerodinámica;Mecánica de vuelo;Estructuras aeroespaciales;Propulsión;Sistemas aeroespaciales;Navegación aérea|Industria aeronáutica y espacial, aeropuertos y compañías aéreas|UPC=Ingeniería en Tecnologías Aeroespaciales
Ingeniería Naval y Oceánica|4|23|2,0|210 207 39 0|19|21 11 7 0|UDC UPCT UPM UPC|50|Hidrodinámica;Construcción naval;Estructuras navales;Propulsión;Proyectos de buques;Ingeniería oceánica|Astilleros, navieras, ingenierías navales e industria offshore|UPCT=Arquitectura Naval e Ingeniería de Sistemas Marinos;UPM=Arquitectura Naval;UPC=Ingeniería de Sistemas y Tecnología Naval
Ingeniería Marítima|4|23|2,0|210 59 0 0|19|21 11 7 0|UPM|50|Ingeniería oceánica;Plataformas marinas;Energías marinas;Estructuras|Ingenierías navales y energías marinas|
Náutica y Transporte Marítimo|4|23|2,0|207 208 96 0|19|21 11 0 0|UCA UDC UC UPC EHU ULL UNIOVI|50|Navegación;Maniobra del buque;Meteorología;Seguridad marítima;Derecho marítimo;Transporte marítimo|Marina mercante, puertos, navieras y salvamento marítimo|
Ingeniería Marina|4|23|2,0|207 84 210 0|19|21 11 7 0|UCA UC EHU ULL UNIOVI|50|Máquinas marinas;Electricidad del buque;Propulsión;Seguridad marítima|Jefes de máquinas de la marina mercante y mantenimiento naval|ULL=Tecnologías Marinas;UNIOVI=Marina
Gestión Aeronáutica|3|23|5,7|209 116 206 0|25|21 9 24 0|UAB UAM|70|Gestión de aeropuertos;Transporte aéreo;Economía;Logística;Derecho aeronáutico|Compañías aéreas, aeropuertos y gestión del transporte aéreo|
# --- 24 Ingeniería química, de materiales, energía y minas
Ingeniería Química|4|24|1,2|40 211 212 0|20|19 21 11 0|UCM UAM URJC UPM UB UPC URV UAB URL UGR US UMA UCA UCO UHU UAL UJA UZ UNIOVI UC UVA USAL UBU UCLM UEX USC UDC UPV UV UA UJI UM UPCT EHU UNAV ULL ULPGC|60|Química;Termodinámica;Operaciones de separación;Reactores químicos;Control de procesos;Ingeniería ambiental|Industria química, petroquímica, farmacéutica, energía y medio ambiente|URL=Ingeniería Química (IQS);UPCT=Ingeniería Química Industrial;UCO=Ingeniería Química Industrial;UJA=Ingeniería Química Industrial
Ingeniería de Tecnologías Mineras|4|24|2,1|214 25 0 0|15|21 11 19 13|UPM UPC UNIOVI UHU UJA UC UPCT ULE UCO UCLM EHU UVIGO|50|Geología;Laboreo de minas;Explosivos;Mineralurgia;Geotecnia;Recursos energéticos|Minería, canteras, obra civil y energía|UPM=Ingeniería en Tecnología Minera;UPC=Ingeniería de Recursos Minerales y Reciclaje;UHU=Ingeniería de Explotación de Minas y Recursos Energéticos;UC=Ingeniería de los Recursos Mineros;UPCT=Ingeniería de Recursos Minerales y Energía;ULE=Ingeniería Minera;UCO=Ingeniería Minera;UCLM=Ingeniería Minera y Energética;EHU=Ingeniería de Tecnología de Minas y Energía;UVIGO=Ingeniería de los Recursos Mineros y Energéticos
Ingeniería Geológica|4|24|2,1|25 59 0 0|15|13 21 11 0|UPM USAL UPC|50|Geología;Geotecnia;Hidrogeología;Riesgos geológicos;Obras subterráneas|Geotecnia, obra civil y estudios de terreno|
Ingeniería Ambiental|4|24|1,2|98 101 49 0|22|19 3 21 0|UPM UPC URJC|55|Tratamiento de aguas;Residuos;Contaminación atmosférica;Suelos contaminados;Evaluación ambiental|Gestión ambiental en empresas, consultoría y administraciones|
Ingeniería de la Energía|4|24|2,1|77 80 75 0|9|21 11 19 0|UPM UPC UPV URJC UVIGO UHU US UMA ULE|70|Termodinámica;Energías renovables;Centrales térmicas;Sistemas eléctricos;Eficiencia energética|Empresas energéticas, renovables y eficiencia energética|UHU=Ingeniería Energética
Ingeniería de Materiales|4|24|2,3|43 23 39 0|10|19 11 21 0|UPM UPC UC3M US UCM EHU|70|Estructura de materiales;Metales;Polímeros;Cerámicas;Materiales compuestos;Corrosión|Industria del automóvil, aeronáutica, metalurgia y materiales|
# --- 25 Medicina y odontología
Medicina|5|25|4,0|1 27 144 0|21|3 19 11 21|UCA UCO UGR UMA US UZ UNIOVI UIB ULL ULPGC UC UCLM USAL UVA UB UAB UDL UDG URV UPF UEX USC UM UV UMH UJI EHU UCM UAM URJC UAH UFV CEU UEM UAX UCAM UCV UCH UNAV UIC UVIC|128|Anatomía;Fisiología;Bioquímica;Farmacología;Patología médica y quirúrgica;Pediatría;Prácticas clínicas|Medicina hospitalaria y de atención primaria (tras la formación MIR), investigación|UPF=Medicina (UPF-UAB)
Odontología|5|25|4,0|4 16 17 0|21|3 19 11 21|UCM URJC UGR US UB UIC UV UCH UM UNIOVI USAL USC EHU UEM UAX CEU UCAM UEV UFPC|120|Anatomía;Patología dental;Odontología conservadora;Periodoncia;Ortodoncia;Prótesis dental;Prácticas clínicas|Clínicas dentales propias o ajenas, sanidad pública e investigación|
# --- 26 Enfermería y terapias
Enfermería|5|26|4,10|2 12 15 0|21|3 19 11 21|PUB -UC3M -UPF -UPO -UAH -UMH -UJI +UAH UMH UJI UPF UCAM UCV UCH UEM UFV CEU COMILLAS UCJC UAX UNAV DEUSTO USJ UIC URL UVIC UPSA UCAV UEMC UEC LOYOLA UNEAT|112|Anatomía;Fisiología;Cuidados de enfermería;Farmacología;Enfermería comunitaria;Enfermería materno-infantil;Prácticas clínicas|Hospitales, centros de salud, residencias y atención domiciliaria|UPF=Enfermería (Escola Superior d'Infermeria del Mar);COMILLAS=Enfermería (San Juan de Dios)
Fisioterapia|5|26|4,0|3 34 10 0|21|3 19 11 21|UGR US UMA UCA UJA UAL UZ UIB ULPGC UCLM USAL UVA ULE UB UDL URV UDG UEX UDC USC UVIGO UV UMH UCM UAH URJC UM EHU UPNA UCAM UCV UCH UEM UFV CEU COMILLAS UCJC UAX UNAV USJ UIC URL UVIC UPSA UEMC UNEAT UEC UFPC|115|Anatomía;Fisiología;Biomecánica;Valoración en fisioterapia;Métodos de fisioterapia;Fisioterapia deportiva;Prácticas clínicas|Hospitales, centros de rehabilitación, clubes deportivos y consultas propias|
Logopedia|5|26|10,4|7 147 0 0|21|3 18 20 0|UCM UMA UGR US UCLM USAL UVA UCV UV UM UDC UVIC UB UEX UPSA ULL|75|Anatomía de los órganos del habla;Lingüística;Trastornos del lenguaje;Audiología;Intervención logopédica;Prácticas|Centros educativos, hospitales, centros de atención temprana y consultas|
Terapia Ocupacional|5|26|4,10|10 152 225 0|21|3 18 20 0|UCM URJC UGR UMA UCLM USAL UEX UDC UZ UVIC UMH UCAM|70|Anatomía;Terapia ocupacional en salud mental;Geriatría;Rehabilitación física;Productos de apoyo;Prácticas|Hospitales, residencias, centros de día y salud mental|
Podología|5|26|4,0|9 0 0 0|21|3 19 11 0|UCM US UV UMH UB UDC UEX UCAM UEM UCV|80|Anatomía del pie;Biomecánica;Patología podológica;Quiropodología;Cirugía podológica;Ortopodología|Consultas de podología, clínicas y deporte|
Óptica y Optometría|5|26|4,3|8 20 0 0|21|11 3 21 19|UCM UPC UGR UV UA UM USC UVA UEM EHU|60|Óptica geométrica;Óptica fisiológica;Optometría;Contactología;Baja visión|Ópticas, clínicas oftalmológicas e industria óptica|
# --- 27 Farmacia, veterinaria, nutrición y biomedicina
Farmacia|5|27|4,1|5 18 213 13|21|19 3 11 21|UCM UAH CEU UEM UAX UB UGR US UV UCH USAL USC UNAV EHU ULL UCLM UMH UCAM USJ|100|Química farmacéutica;Botánica;Fisiología;Farmacología;Tecnología farmacéutica;Análisis clínicos;Nutrición|Oficinas de farmacia, farmacia hospitalaria, industria farmacéutica y análisis clínicos|
Nutrición Humana y Dietética|5|27|4,1|11 108 104 0|14|3 19 11 0|UCM UAM UGR US UV UA UCAM UB URV UVIC UVA UNAV UZ UAX UEM CEU UPNA|85|Fisiología;Bioquímica;Dietética;Nutrición clínica;Higiene alimentaria;Salud pública|Hospitales, consultas de nutrición, industria alimentaria y restauración colectiva|
Veterinaria|5|27|4,1|6 92 108 0|3|3 19 11 21|UCM UAB UCO UZ ULE UEX USC UM UCH UAX ULPGC UEM|122|Anatomía animal;Fisiología;Microbiología;Patología animal;Cirugía;Producción animal;Higiene de los alimentos|Clínicas veterinarias, ganadería, sanidad animal y seguridad alimentaria|
Ciencias Biomédicas|5|27|4,1|27 26 13 0|21|3 19 11 0|UB UAB UDL|120|Biología celular;Fisiología;Inmunología;Genética;Farmacología;Bioinformática|Investigación biomédica e industria farmacéutica|
Biomedicina Básica y Experimental|5|27|4,1|27 26 0 0|21|3 19 11 0|US|125|Biología molecular;Fisiología;Genética;Investigación experimental|Investigación biomédica|
# --- added later (appended so that earlier degree numbers and codes stay as they were)
Ingeniería de Aeronavegación|4|23|2,3|206 42 205 0|25|21 11 7 0|UPC|75|Navegación aérea;Gestión del tránsito aéreo;Comunicaciones aeronáuticas;Sistemas de navegación por satélite;Aeronaves|Navegación aérea, aeropuertos y compañías aéreas|
Ingeniería de Aeropuertos|4|23|2,0|42 209 59 0|25|21 11 7 0|UPC|70|Diseño de aeropuertos;Pavimentos y estructuras;Operaciones aeroportuarias;Gestión del tráfico aéreo;Seguridad aeroportuaria|Gestión y construcción de aeropuertos|
Ingeniería Agroambiental y del Paisaje|4|22|1,2|94 98 89 0|3|3 19 21 0|UPC|50|Ecología;Agronomía;Paisajismo;Gestión ambiental;Jardinería|Paisajismo, gestión ambiental y agricultura sostenible|
Ingeniería Informática de Servicios y Aplicaciones|4|21|2,3|67 66 74 0|16|21 11 0 0|UVA|55|Programación;Desarrollo web y móvil;Bases de datos;Redes;Sistemas multimedia|Desarrollo de aplicaciones y servicios en Internet|
Ingeniería de la Ciberseguridad|4|21|2,3|71 69 66 0|16|21 11 0 0|URJC|95|Criptografía;Seguridad de redes;Seguridad del software;Análisis forense;Hacking ético|Seguridad informática en empresas y administraciones|
Ingeniería Radioelectrónica|4|23|2,3|207 79 72 0|19|21 11 0 0|UCA|50|Radiocomunicaciones;Electrónica;Sistemas de navegación marítima;Seguridad marítima|Oficial radioelectrónico de la marina mercante y telecomunicaciones marítimas|
# --- added for 2018/19 (appended so that the codes of earlier degrees stay as they were)
Literatura General y Comparada|1|2|8,9|198 197 171 0|23|22 23 17 18|UCM UGR|65|Teoría de la literatura;Literatura comparada;Literaturas europeas;Crítica literaria;Literatura y otras artes;Escritura creativa|Edición, crítica literaria, gestión cultural y docencia|UGR=Literaturas Comparadas
Estudios Árabes y Hebreos|1|2|8,9|195 197 140 0|23|25 24 22 0|UB|55|Lengua árabe;Lengua hebrea;Literatura árabe;Literatura hebrea;Historia del Próximo Oriente;Islam y judaísmo|Traducción, cooperación internacional, mediación cultural e investigación|
Filología|1|2|8,0|197 198 143 195|23|22 23 24 0|EHU|50|Lingüística general;Lengua y literatura;Filología clásica, francesa, alemana o vasca;Literatura comparada;Comentario de textos|Docencia, edición, corrección de textos y traducción|
Lenguas y Literaturas Modernas|1|2|8,0|197 148 195 0|23|24 25 22 0|UB USC|55|Lengua moderna principal;Segunda lengua moderna;Literaturas europeas;Lingüística;Cultura de los países de la lengua estudiada|Enseñanza de idiomas, traducción y edición|
Lenguas Modernas|1|2|8,0|148 195 115 0|23|24 25 23 0|DEUSTO ULPGC|55|Lengua inglesa;Segunda lengua extranjera;Lingüística aplicada;Literaturas en lengua extranjera;Comunicación intercultural|Enseñanza de idiomas, traducción, turismo y comercio exterior|
Lenguas Modernas y Gestión|1|2|8,5|148 120 124 0|23|24 25 9 0|DEUSTO|10|Lengua inglesa;Segunda lengua extranjera;Gestión de empresas;Marketing;Comunicación corporativa|Comercio exterior, empresas internacionales y comunicación|
Lengua de Signos Española y Comunidad Sorda|1|2|8,10|154 150 145 0|23|23 28 24 0|URJC|55|Lengua de signos española;Lingüística de las lenguas de signos;Interpretación;Comunidad sorda y sociedad;Accesibilidad a la comunicación|Interpretación de lengua de signos, enseñanza, accesibilidad y servicios sociales|
Estudios Clásicos y Románicos|1|2|8,0|197 199 143 0|23|22 14 24 0|UNIOVI|50|Lengua y literatura latinas;Lengua y literatura griegas;Lenguas románicas;Literaturas románicas;Lingüística románica|Docencia, edición e investigación|
Ciencias del Lenguaje y Estudios Literarios|1|2|8,0|197 198 143 0|23|23 22 24 0|UVIGO|50|Lingüística general;Teoría de la literatura;Lengua española y lengua gallega;Literatura comparada;Tecnologías del lenguaje|Edición, corrección de textos, docencia y tecnologías del lenguaje|
Estudios Francófonos Aplicados|1|2|8,7|148 195 112 0|23|25 24 0 0|ULL|50|Lengua francesa;Literaturas francófonas;Traducción;Francés para el turismo y la empresa;Culturas francófonas|Enseñanza del francés, traducción, turismo y comercio exterior|
Creación y Diseño|1|1|11,0|175 177 178 0|5|6 8 26 29|EHU|75|Dibujo;Diseño gráfico;Diseño de producto;Ilustración;Fotografía y vídeo;Proyectos de diseño|Estudios de diseño, ilustración y agencias de comunicación|
Gestión Cultural|1|4|9,7|180 115 173 0|23|17 12 18 0|UCO UHU|55|Patrimonio cultural;Gestión de instituciones culturales;Economía de la cultura;Legislación cultural;Producción de eventos culturales;Marketing cultural|Gestión de museos, teatros, fundaciones, festivales y administraciones culturales|
Cine y Cultura|1|14|11,7|166 171 180 0|13|5 27 17 0|UCO|60|Historia del cine;Teoría y análisis del cine;Guion;Realización;Cine y literatura;Gestión cultural|Crítica, programación y gestión cinematográfica, producción audiovisual|
Historia y Patrimonio|1|4|9,0|199 180 203 0|23|17 12 18 0|UBU UJI|55|Historia antigua, medieval, moderna y contemporánea;Historia del arte;Patrimonio histórico;Arqueología;Gestión del patrimonio;Museología|Gestión del patrimonio, museos, archivos y docencia|
Historia, Geografía e Historia del Arte|1|4|9,0|199 203 102 0|23|17 12 18 0|UOC|10|Historia;Geografía;Historia del arte;Patrimonio;Métodos de las ciencias sociales|Gestión cultural, patrimonio y docencia|
Animación|1|1|11,7|172 178 70 0|13|6 26 27 0|UCJC|10|Dibujo y anatomía;Animación 2D;Modelado y animación 3D;Guion y storyboard;Efectos visuales;Proyectos de animación|Estudios de animación, efectos visuales y videojuegos|UCJC=Animación (U-tad)
Diseño, Animación y Arte Digital|1|1|11,2|172 175 70 0|13|6 8 27 0|UPC|50|Dibujo;Diseño gráfico;Animación 2D y 3D;Arte digital;Narrativa visual;Producción|Estudios de animación, diseño digital y videojuegos|UPC=Diseño, Animación y Arte Digital (CITM)
Biología Ambiental|2|9|1,0|21 98 99 0|22|3 19 4 13|UAB|75|Ecología;Botánica;Zoología;Gestión de espacios naturales;Conservación de la biodiversidad;Evaluación de impacto ambiental|Consultoría ambiental, espacios naturales protegidos y administraciones|
Matemática Aplicada y Computación|2|8|3,2|28 68 67 0|16|21 11 20 0|UC3M|110|Álgebra;Análisis numérico;Programación;Algoritmos;Optimización;Modelización matemática|Empresas tecnológicas, banca, consultoría y análisis de datos|
Ciencias Gastronómicas|2|15|1,7|107 104 11 0|11|3 19 9 0|UV|75|Química y bioquímica de los alimentos;Técnicas culinarias;Nutrición;Seguridad alimentaria;Gestión de empresas de restauración|Restauración, industria alimentaria e innovación culinaria|
Empresa Internacional|3|10|5,7|120 124 126 0|6|9 20 24 0|UB|95|Negocios internacionales;Marketing internacional;Finanzas internacionales;Logística;Idiomas de los negocios|Comercio exterior, empresas multinacionales y consultoría|
Ciencias Empresariales - Management|3|10|5,0|124 119 125 0|2|9 20 0 0|UPF|80|Dirección de empresas;Contabilidad;Marketing;Dirección de operaciones;Recursos humanos;Emprendimiento|Gestión de empresas, consultoría y emprendimiento|
Estudios Internacionales de Economía y Empresa|3|10|5,0|123 120 124 0|2|20 9 24 0|UPF|115|Microeconomía;Macroeconomía;Econometría;Economía internacional;Finanzas;Dirección de empresas|Organismos internacionales, banca, consultoría y empresas multinacionales|
Comercio y Marketing|3|10|5,7|119 120 117 0|6|9 20 0 0|UNIOVI|55|Marketing;Distribución comercial;Comercio internacional;Investigación de mercados;Comunicación comercial|Departamentos comerciales, distribución, comercio exterior y marketing|
Ciencias Empresariales|3|10|5,0|124 125 127 0|2|9 20 0 0|UDC|50|Contabilidad;Economía;Dirección de empresas;Marketing;Fiscalidad;Derecho mercantil|Gestión administrativa y financiera de empresas|
Finanzas y Seguros|3|10|5,3|126 131 130 0|2|20 9 21 0|EHU|70|Matemáticas financieras;Mercados financieros;Seguros;Gestión de riesgos;Contabilidad;Banca|Banca, compañías de seguros y asesoramiento financiero|
Fiscalidad y Administración Pública|3|10|6,5|125 137 132 0|2|9 20 0 0|EHU|55|Derecho tributario;Sistema fiscal;Contabilidad;Gestión pública;Auditoría|Asesorías fiscales, Hacienda y administraciones públicas|
Liderazgo Emprendedor e Innovación|3|10|5,0|124 119 41 0|2|9 20 0 0|MU|10|Emprendimiento;Innovación;Liderazgo de equipos;Marketing;Finanzas;Proyectos empresariales reales|Creación de empresas, innovación y dirección de proyectos|
Ciencia Política y Gestión Pública|3|12|6,0|139 137 155 0|2|12 18 9 0|URJC UMH EHU|65|Teoría política;Gestión pública;Políticas públicas;Derecho administrativo;Análisis electoral;Sistemas políticos|Administraciones, partidos, ONG y consultoría política|
Comunicación e Industrias Culturales|3|14|7,0|162 160 173 0|13|5 17 12 0|UB|80|Teoría de la comunicación;Industrias culturales;Producción de contenidos;Comunicación digital;Gestión de proyectos culturales|Industrias culturales, medios digitales y gestión de proyectos de comunicación|
~Dirección Hotelera|3|15|7,5|111 110 107 0|11|24 25 9 0|UIB|10|Dirección de alojamientos;Gestión de alimentos y bebidas;Gestión de ingresos;Marketing turístico;Idiomas|Dirección de hoteles y cadenas hoteleras|UIB=Dirección Hotelera (Escuela Universitaria de Hotelería)
Ingeniería Electromecánica|4|20|2,0|38 75 84 0|10|21 11 30 7|COMILLAS|10|Mecánica;Electrotecnia;Máquinas eléctricas;Diseño de máquinas;Automatización;Sistemas energéticos|Industria, energía, mantenimiento e ingeniería de proyectos|COMILLAS=Ingeniería Electromecánica (ICAI)
Ingeniería Mecatrónica|4|20|2,0|81 39 76 0|10|21 11 30 0|UVIC UZ|50|Mecánica;Electrónica;Automatización;Robótica;Programación;Control|Automatización industrial, robótica y mantenimiento|
Ingeniería en Diseño Mecánico|4|20|2,11|48 39 177 0|10|21 11 7 30|UPNA|50|Expresión gráfica;Diseño de máquinas;Diseño asistido por ordenador;Materiales;Fabricación;Ergonomía|Oficinas técnicas, diseño de producto e industria|
Ingeniería de Obras Públicas|4|19|2,0|58 59 63 0|7|21 11 7 0|UPV|50|Estructuras;Hidráulica;Geotecnia;Carreteras;Construcción;Topografía|Constructoras, ingenierías y administraciones|
Ingeniería de los Recursos Energéticos|4|24|2,1|77 214 80 0|9|21 11 19 0|UC UJA|50|Termodinámica;Energías renovables;Combustibles;Sistemas eléctricos;Geología;Eficiencia energética|Empresas energéticas, renovables y minería|UJA=Ingeniería de Recursos Energéticos
Ingeniería en Sistemas Audiovisuales y Multimedia|4|21|2,11|168 74 72 0|13|21 11 27 0|URJC|55|Señales y sistemas;Tratamiento de audio y vídeo;Programación multimedia;Redes;Producción audiovisual|Televisión, radio, productoras y empresas multimedia|
Ingeniería en Desarrollo de Contenidos Digitales|4|21|2,11|70 67 172 0|16|21 11 0 0|UCJC|10|Programación;Motores de videojuegos;Gráficos por computador;Realidad virtual;Desarrollo web y móvil|Videojuegos, aplicaciones interactivas y simulación|UCJC=Ingeniería en Desarrollo de Contenidos Digitales (U-tad)
Contenidos Digitales Interactivos|4|21|2,11|70 172 67 0|16|21 8 27 0|UB|50|Diseño de videojuegos;Programación;Arte digital;Producción;Juegos aplicados|Estudios de videojuegos, juegos aplicados y aplicaciones interactivas|UB=Contenidos Digitales Interactivos (ENTI)
Ingeniería Náutica y Transporte Marítimo|4|23|2,0|207 208 210 0|19|21 11 0 0|UPC|50|Navegación;Maniobra y estiba;Ingeniería del buque;Seguridad marítima;Transporte marítimo;Gestión portuaria|Marina mercante, puertos, navieras y logística marítima|
Ingeniería de Sistemas Aeroespaciales|4|23|2,3|206 42 72 0|25|21 11 0 0|UPC|85|Sistemas aeroespaciales;Navegación aérea;Aeronaves;Aeropuertos;Comunicaciones;Sistemas espaciales|Navegación aérea, aeropuertos e industria aeroespacial|
Gestión y Operaciones del Transporte Aéreo|4|23|2,5|209 205 206 0|25|21 11 24 0|UPM|100|Transporte aéreo;Operaciones aéreas;Navegación aérea;Meteorología;Gestión de compañías aéreas;Aeropuertos|Compañías aéreas, aeropuertos y navegación aérea, y con la licencia, pilotaje o control aéreo|
Piloto de Aviación Comercial y Operaciones Aéreas|4|23|2,0|205 209 0 0|25|21 11 24 0|USAL|10|Principios de vuelo;Navegación;Meteorología;Procedimientos operacionales;Instrucción de vuelo;Factores humanos|Piloto de líneas aéreas y operaciones aéreas|USAL=Piloto de Aviación Comercial y Operaciones Aéreas (Adventia)
Seguridad y Control de Riesgos|3|18|6,2|49 51 50 0|22|50 0 0 0|ULPGC|50|Seguridad pública;Prevención y control de riesgos;Gestión de emergencias;Protección civil;Seguridad privada;Derecho de la seguridad|Seguridad pública y privada, emergencias, protección civil y prevención de riesgos|
Multimedia, Aplicaciones y Videojuegos|4|21|2,11|70 74 67 0|16|21 8 27 0|UVIC|10|Programación;Diseño de interacción;Desarrollo de aplicaciones móviles;Motores de videojuegos;Gráficos y animación|Desarrollo de aplicaciones, videojuegos y productos digitales|
Humanidades y Patrimonio|1|5|9,11|180 203 199 0|23|17 18 12 0|UCLM|50|Historia;Historia del arte;Patrimonio histórico-artístico;Archivística y museología;Arqueología;Gestión del patrimonio|Gestión del patrimonio, museos, archivos, turismo cultural y docencia|
Lenguas Románicas y sus Literaturas|1|2|8,0|197 195 148 0|23|22 24 25 0|UB|50|Lingüística románica;Lengua francesa, italiana, portuguesa o rumana;Literaturas románicas;Filología románica;Historia de las lenguas románicas|Enseñanza, traducción, edición e investigación|
Gestión de Negocios|3|10|5,0|124 125 119 0|2|9 20 0 0|EHU|50|Contabilidad y auditoría;Gestión de pymes;Comercio y marketing internacionales;Fiscalidad;Finanzas|Gestión de pequeñas y medianas empresas, auditoría y comercio internacional|
"""

# Double degrees: university | first degree | second degree | cut-off mark as written (or "")
DOUBLES = r"""
UCM|Derecho|Administración y Dirección de Empresas|12,08
UCM|Matemáticas|Física|13,20
UCM|Ingeniería Informática|Matemáticas|12,45
UCM|Derecho|Ciencia Política y Administración Pública|10,96
UCM|Periodismo|Comunicación Audiovisual|
UAM|Derecho|Administración y Dirección de Empresas|11,86
UAM|Derecho|Ciencia Política y Administración Pública|10,70
UAM|Ingeniería Informática|Matemáticas|12,50
UAM|Educación Infantil|Educación Primaria|
UC3M|Derecho|Administración y Dirección de Empresas|12,15
UC3M|Derecho|Ciencia Política y Administración Pública|11,60
UC3M|Derecho|Economía|12,02
UC3M|Periodismo|Comunicación Audiovisual|11,70
UC3M|Periodismo|Humanidades|10,85
UC3M|Ingeniería Informática|Administración y Dirección de Empresas|12,30
UC3M|Ingeniería en Tecnologías Industriales|Administración y Dirección de Empresas|12,10
URJC|Derecho|Administración y Dirección de Empresas|10,10
URJC|Periodismo|Comunicación Audiovisual|10,53
URJC|Turismo|Administración y Dirección de Empresas|8,30
URJC|Ingeniería Informática|Matemáticas|10,90
URJC|Derecho|Criminología|10,20
UAH|Educación Infantil|Educación Primaria|
UAH|Administración y Dirección de Empresas|Derecho|10,55
UB|Matemáticas|Física|13,35
UB|Ingeniería Informática|Matemáticas|12,40
UB|Administración y Dirección de Empresas|Derecho|10,60
UAB|Física|Matemáticas|13,10
UAB|Física|Química|12,20
UAB|Matemáticas|Ingeniería Informática|12,10
UAB|Educación Infantil|Educación Primaria|10,20
UAB|Administración y Dirección de Empresas|Derecho|10,30
UPF|Derecho|Administración y Dirección de Empresas|12,30
UPC|Matemáticas|Ingeniería en Tecnologías Industriales|13,30
UGR|Matemáticas|Física|13,05
UGR|Ingeniería Informática|Matemáticas|12,30
UGR|Derecho|Administración y Dirección de Empresas|10,60
UGR|Derecho|Ciencia Política y Administración Pública|9,60
UGR|Ingeniería Informática|Administración y Dirección de Empresas|10,80
US|Física|Matemáticas|13,06
US|Derecho|Administración y Dirección de Empresas|10,72
US|Matemáticas|Estadística|10,40
US|Física|Ingeniería de Materiales|12,00
UMA|Derecho|Administración y Dirección de Empresas|10,30
UMA|Ingeniería Informática|Matemáticas|11,40
UV|Derecho|Administración y Dirección de Empresas|11,10
UV|Derecho|Ciencia Política y Administración Pública|9,90
UV|Física|Matemáticas|13,10
UV|Turismo|Administración y Dirección de Empresas|9,10
UPV|Ingeniería Informática|Administración y Dirección de Empresas|11,10
USC|Administración y Dirección de Empresas|Derecho|10,34
USC|Física|Matemáticas|12,90
UZ|Derecho|Administración y Dirección de Empresas|10,40
UZ|Física|Matemáticas|12,60
EHU|Administración y Dirección de Empresas|Derecho|10,20
EHU|Ingeniería Informática|Administración y Dirección de Empresas|10,50
UNIOVI|Administración y Dirección de Empresas|Derecho|10,00
UNIOVI|Física|Matemáticas|12,30
UM|Derecho|Administración y Dirección de Empresas|10,20
UM|Matemáticas|Física|12,40
UA|Derecho|Administración y Dirección de Empresas|9,80
USAL|Administración y Dirección de Empresas|Derecho|10,00
UVA|Derecho|Administración y Dirección de Empresas|9,90
UCLM|Derecho|Administración y Dirección de Empresas|9,20
UEX|Administración y Dirección de Empresas|Derecho|9,10
UC|Derecho|Administración y Dirección de Empresas|9,70
UIB|Derecho|Administración y Dirección de Empresas|9,40
UNAV|Derecho|Administración y Dirección de Empresas|
COMILLAS|Derecho|Administración y Dirección de Empresas|
CEU|Derecho|Administración y Dirección de Empresas|
CEU|Periodismo|Publicidad y Relaciones Públicas|
UFV|Derecho|Administración y Dirección de Empresas|
UEM|Derecho|Administración y Dirección de Empresas|
DEUSTO|Derecho|Administración y Dirección de Empresas|
DEUSTO|Relaciones Internacionales|Derecho|
DEUSTO|Administración y Dirección de Empresas|Relaciones Internacionales|
DEUSTO|Educación Social|Trabajo Social|
URL|Derecho|Administración y Dirección de Empresas|
"""
