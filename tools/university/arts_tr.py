"""Catalan/Valencian, Galician and Basque pieces of the four artistic-studies files, laid over
the Castilian content of arts_cas.py by others.py. Keys are the names used in arts_cas.py; a
key that is missing keeps the Castilian text. Titles, specialities and the dance schools are
written as paragraphs ("- " items, "  " indented lines) and wrapped to 60 characters by the
generator. School names are not translated (they are proper names). TOWNS maps the Castilian
town line of a plastic-arts school to the language's form of the place name."""

ARTS = {}

ARTS["catVal"] = {
    "ASK": "consultar",
    "ARTESPLAS_TITLES": [
        "ENSENYAMENTS D'ARTS PLÀSTIQUES I DISSENY",
        "",
        "- Cicles formatius de grau mitjà: títol de Tècnic d'Arts Plàstiques i Disseny. "
        "Accés: títol d'ESO i prova específica (o prova de maduresa i específica als 17 "
        "anys).",
        "- Cicles formatius de grau superior: títol de Tècnic Superior d'Arts Plàstiques i "
        "Disseny. Accés: Batxiller i prova específica (n'estan exempts els titulats en el "
        "Batxillerat d'Arts).",
        "- Estudis superiors de Disseny: Títol Superior de Disseny (gràfic, interiors, moda, "
        "producte), 240 ECTS.",
        "- Estudis superiors d'Arts Plàstiques: Títol Superior d'Arts Plàstiques en Ceràmica "
        "o en Vidre, 240 ECTS.",
        "- Estudis superiors de Conservació i Restauració de Béns Culturals, 240 ECTS.",
        "  Els títols superiors equivalen a un grau universitari.",
    ],
    "ARTESPLAS_SPECIALITIES": [
        "Especialitats", "Disseny gràfic", "Disseny d'interiors", "Disseny de moda",
        "Disseny de producte", "Ceràmica", "Vidre", "Conservació i restauració",
        "Il·lustració", "Fotografia", "Gràfica publicitària", "Animació",
        "Joieria artística", "Escultura aplicada", "Ebenisteria artística",
        "Arts del llibre", "Còmic",
    ],
    "TOWNS": {
        "Almería": "Almeria", "Málaga": "Màlaga", "Zaragoza": "Saragossa", "Huesca": "Osca",
        "Avilés (Asturias)": "Avilés (Astúries)", "Oviedo (Asturias)": "Oviedo (Astúries)",
        "Reocín (Cantabria)": "Reocín (Cantàbria)",
        "La Granja de San Ildefonso (Segovia)": "La Granja de San Ildefonso (Segòvia)",
        "Mérida (Badajoz)": "Mèrida (Badajoz)",
        "Santiago de Compostela (A Coruña)": "Santiago de Compostel·la (A Coruña)",
        "Logroño (La Rioja)": "Logronyo (la Rioja)", "Murcia": "Múrcia",
        "Alcoi (Alicante)": "Alcoi (Alacant)", "Alicante": "Alacant",
        "Castellón de la Plana": "Castelló de la Plana",
        "Manises (Valencia)": "Manises (València)", "L'Alcora (Castellón)": "L'Alcora (Castelló)",
        "Orihuela (Alicante)": "Oriola (Alacant)", "Valencia": "València",
        "Vitoria-Gasteiz (Álava)": "Vitoria-Gasteiz (Àlaba)",
    },
    "MUSICA_TITLES": [
        "ENSENYAMENTS DE MÚSICA",
        "",
        "- Ensenyaments elementals: quatre cursos en conservatoris i escoles de música, des "
        "dels 8 anys.",
        "- Ensenyaments professionals: sis cursos en conservatoris professionals; accés amb "
        "prova específica. El títol professional de Música, amb les matèries comunes del "
        "Batxillerat, permet obtenir el títol de Batxiller.",
        "- Ensenyaments superiors: Títol Superior de Música, 240 ECTS, en conservatoris "
        "superiors; accés amb el títol de Batxiller (o prova de maduresa als 18 anys) i "
        "prova específica. Equival a un grau universitari.",
    ],
    "MUSICA_SPECIALITIES": [
        "Especialitats del Títol Superior de Música",
        "- Composició",
        "- Direcció (de cor, d'orquestra)",
        "- Interpretació: cant, piano, guitarra, corda, vent, percussió, instruments de "
        "música antiga, jazz, flamenc, música tradicional",
        "- Musicologia",
        "- Pedagogia (del llenguatge i l'educació musical, de l'instrument)",
        "- Producció i gestió",
        "- Sonologia",
    ],
    "DANZA_TITLES": [
        "ENSENYAMENTS DE DANSA",
        "",
        "- Ensenyaments elementals: quatre cursos, des dels 8 anys.",
        "- Ensenyaments professionals: sis cursos en conservatoris professionals de dansa; "
        "accés amb prova específica.",
        "- Ensenyaments superiors: Títol Superior de Dansa, 240 ECTS; accés amb el títol de "
        "Batxiller (o prova de maduresa als 18 anys) i prova específica.",
    ],
    "DANZA_SPECIALITIES": [
        "Especialitats professionals: dansa clàssica, dansa espanyola, dansa contemporània i "
        "ball flamenc.",
        "Especialitats superiors: pedagogia de la dansa i coreografia i interpretació.",
    ],
    # The Valencian conservatories under their names in Valencian, which the Generalitat
    # Valenciana uses officially alongside the Castilian ones.
    "DANZA_SCHOOLS": [
        "- Andalusia",
        "  Conservatorio Superior de Danza Ángel Pericet, Màlaga",
        "- Catalunya",
        "  Conservatori Superior de Dansa (Institut del Teatre), Barcelona",
        "- Madrid",
        "  Conservatorio Superior de Danza María de Ávila, Madrid",
        "- Comunitat Valenciana",
        "  Conservatori Superior de Dansa de València",
        "  Conservatori Superior de Dansa d'Alacant",
        "- Conservatoris professionals de dansa",
        "  En totes les comunitats autònomes: consulteu el registre de centres del Ministeri "
        "d'Educació.",
    ],
    "DRAMATICO_TITLES": [
        "ENSENYAMENTS D'ART DRAMÀTIC",
        "",
        "- Títol Superior d'Art Dramàtic, 240 ECTS (equival a un grau universitari), en "
        "escoles superiors d'art dramàtic. Accés: títol de Batxiller (o prova de maduresa "
        "als 18 anys) i prova específica.",
    ],
    "DRAMATICO_SPECIALITIES": [
        "Especialitats",
        "- Interpretació (textual, gestual, musical, objectes)",
        "- Direcció escènica i dramatúrgia",
        "- Escenografia",
    ],
    "DRAMATICO_PLACES_HEADING": "Especialitats de les escoles",
    "DRAMATICO_PLACE_SPECIALITIES": [
        "Especialitats:", "Interpretació textual", "Interpretació gestual",
        "Interpretació musical", "Interpretació amb objectes", "Direcció escènica",
        "Dramatúrgia", "Escenografia",
    ],
}

ARTS["galego"] = {
    "ASK": "consultar",
    "ARTESPLAS_TITLES": [
        "ENSINANZAS DE ARTES PLÁSTICAS E DESEÑO",
        "",
        "- Ciclos formativos de grao medio: título de Técnico de Artes Plásticas e Deseño. "
        "Acceso: título da ESO e proba específica (ou proba de madureza e específica aos 17 "
        "anos).",
        "- Ciclos formativos de grao superior: título de Técnico Superior de Artes Plásticas "
        "e Deseño. Acceso: Bacharel e proba específica (exentos: Bacharelato de Artes).",
        "- Estudos superiores de Deseño: Título Superior de Deseño (gráfico, interiores, "
        "moda, produto), 240 ECTS.",
        "- Estudos superiores de Artes Plásticas: Título Superior de Artes Plásticas en "
        "Cerámica ou en Vidro, 240 ECTS.",
        "- Estudos superiores de Conservación e Restauración de Bens Culturais, 240 ECTS.",
        "  Os títulos superiores equivalen a un grao universitario.",
    ],
    "ARTESPLAS_SPECIALITIES": [
        "Especialidades", "Deseño gráfico", "Deseño de interiores", "Deseño de moda",
        "Deseño de produto", "Cerámica", "Vidro", "Conservación e restauración",
        "Ilustración", "Fotografía", "Gráfica publicitaria", "Animación",
        "Xoiaría artística", "Escultura aplicada", "Ebanistaría artística",
        "Artes do libro", "Cómic",
    ],
    "TOWNS": {
        "Jaén": "Xaén", "Palma (Illes Balears)": "Palma (Illas Baleares)",
        "Ciudad Real": "Cidade Real", "La Bisbal d'Empordà (Girona)": "La Bisbal d'Empordà (Xirona)",
        "Olot (Girona)": "Olot (Xirona)", "Badajoz": "Badaxoz", "Mérida (Badajoz)": "Mérida (Badaxoz)",
        "Logroño (La Rioja)": "Logroño (A Rioxa)", "Alcoi (Alicante)": "Alcoi (Alacant)",
        "Alicante": "Alacant", "Castellón de la Plana": "Castelló da Plana",
        "L'Alcora (Castellón)": "L'Alcora (Castelló)", "Orihuela (Alicante)": "Orihuela (Alacant)",
    },
    "MUSICA_TITLES": [
        "ENSINANZAS DE MÚSICA",
        "",
        "- Ensinanzas elementais: catro cursos en conservatorios e escolas de música, desde "
        "os 8 anos.",
        "- Ensinanzas profesionais: seis cursos en conservatorios profesionais; acceso con "
        "proba específica. O título profesional de Música, coas materias comúns do "
        "Bacharelato, dá o título de Bacharel.",
        "- Ensinanzas superiores: Título Superior de Música, 240 ECTS, en conservatorios "
        "superiores; acceso co título de Bacharel (ou proba de madureza aos 18 anos) e proba "
        "específica. Equivale a un grao universitario.",
    ],
    "MUSICA_SPECIALITIES": [
        "Especialidades do Título Superior de Música",
        "- Composición",
        "- Dirección (de coro, de orquestra)",
        "- Interpretación: canto, piano, guitarra, corda, vento, percusión, instrumentos de "
        "música antiga, jazz, flamenco, música tradicional",
        "- Musicoloxía",
        "- Pedagoxía (da linguaxe e a educación musical, do instrumento)",
        "- Produción e xestión",
        "- Sonoloxía",
    ],
    "DANZA_TITLES": [
        "ENSINANZAS DE DANZA",
        "",
        "- Ensinanzas elementais: catro cursos, desde os 8 anos.",
        "- Ensinanzas profesionais: seis cursos en conservatorios profesionais de danza; "
        "acceso con proba específica.",
        "- Ensinanzas superiores: Título Superior de Danza, 240 ECTS; acceso co título de "
        "Bacharel (ou proba de madureza aos 18 anos) e proba específica.",
    ],
    "DANZA_SPECIALITIES": [
        "Especialidades profesionais: danza clásica, danza española, danza contemporánea e "
        "baile flamenco.",
        "Especialidades superiores: pedagoxía da danza e coreografía e interpretación.",
    ],
    "DANZA_SCHOOLS": [
        "- Andalucía",
        "  Conservatorio Superior de Danza Ángel Pericet, Málaga",
        "- Cataluña",
        "  Conservatori Superior de Dansa (Institut del Teatre), Barcelona",
        "- Madrid",
        "  Conservatorio Superior de Danza María de Ávila, Madrid",
        "- Comunidade Valenciana",
        "  Conservatori Superior de Dansa de València",
        "  Conservatori Superior de Dansa d'Alacant",
        "- Conservatorios profesionais de danza",
        "  En todas as comunidades autónomas: consultar o rexistro de centros do Ministerio "
        "de Educación.",
    ],
    "DRAMATICO_TITLES": [
        "ENSINANZAS DE ARTE DRAMÁTICA",
        "",
        "- Título Superior de Arte Dramática, 240 ECTS (equivale a un grao universitario), "
        "en escolas superiores de arte dramática. Acceso: título de Bacharel (ou proba de "
        "madureza aos 18 anos) e proba específica.",
    ],
    "DRAMATICO_SPECIALITIES": [
        "Especialidades",
        "- Interpretación (textual, xestual, musical, obxectos)",
        "- Dirección escénica e dramaturxia",
        "- Escenografía",
    ],
    "DRAMATICO_PLACES_HEADING": "Especialidades das escolas",
    "DRAMATICO_PLACE_SPECIALITIES": [
        "Especialidades:", "Interpretación textual", "Interpretación xestual",
        "Interpretación musical", "Interpretación con obxectos", "Dirección escénica",
        "Dramaturxia", "Escenografía",
    ],
}

ARTS["euskera"] = {
    "ASK": "galdetu",
    "ARTESPLAS_TITLES": [
        "ARTE PLASTIKO ETA DISEINUKO IRAKASKUNTZAK",
        "",
        "- Erdi mailako heziketa zikloak: Arte Plastiko eta Diseinuko Teknikari titulua. "
        "Sarbidea: DBHko Graduatu titulua eta proba espezifikoa (edo heldutasun proba eta "
        "proba espezifikoa, 17 urterekin).",
        "- Goi mailako heziketa zikloak: Arte Plastiko eta Diseinuko Goi Mailako Teknikari "
        "titulua. Sarbidea: Batxiler titulua eta proba espezifikoa (salbuetsita: Arteetako "
        "Batxilergoa).",
        "- Diseinuko goi mailako ikasketak: Diseinuko Goi Mailako Titulua (grafikoa, barne "
        "diseinua, moda, produktua), 240 ECTS.",
        "- Arte Plastikoetako goi mailako ikasketak: Arte Plastikoetako Goi Mailako Titulua, "
        "Zeramikan edo Beiran, 240 ECTS.",
        "- Kultura Ondasunen Kontserbazio eta Zaharberritzeko goi mailako ikasketak, 240 "
        "ECTS.",
        "  Goi mailako tituluak unibertsitateko gradu baten baliokideak dira.",
    ],
    "ARTESPLAS_SPECIALITIES": [
        "Espezialitateak", "Diseinu grafikoa", "Barne diseinua", "Moda diseinua",
        "Produktu diseinua", "Zeramika", "Beira", "Kontserbazioa eta zaharberritzea",
        "Ilustrazioa", "Argazkigintza", "Publizitate grafika", "Animazioa",
        "Bitxigintza artistikoa", "Eskultura aplikatua", "Ebanisteria artistikoa",
        "Liburuaren arteak", "Komikia",
    ],
    # Basque forms of the provinces and capitals (Almeria, Jaen, Malaga, Bartzelona, Madril,
    # Murtzia, Valentzia, Alacant) and of the communities; towns keep their official names.
    "TOWNS": {
        "Almería": "Almeria", "Jaén": "Jaen", "Málaga": "Malaga",
        "Palma (Illes Balears)": "Palma (Balear Uharteak)", "Reocín (Cantabria)": "Reocín (Kantabria)",
        "Barcelona": "Bartzelona", "Logroño (La Rioja)": "Logroño (Errioxa)", "Madrid": "Madril",
        "Murcia": "Murtzia", "Pamplona (Navarra)": "Iruñea (Nafarroa)",
        "Alcoi (Alicante)": "Alcoi (Alacant)", "Alicante": "Alacant",
        "Castellón de la Plana": "Castelló de la Plana",
        "Manises (Valencia)": "Manises (Valentzia)", "L'Alcora (Castellón)": "L'Alcora (Castelló)",
        "Orihuela (Alicante)": "Orihuela (Alacant)", "Valencia": "Valentzia",
        "Vitoria-Gasteiz (Álava)": "Vitoria-Gasteiz (Araba)",
    },
    "MUSICA_TITLES": [
        "MUSIKA IRAKASKUNTZAK",
        "",
        "- Oinarrizko irakaskuntzak: lau ikasturte kontserbatorioetan eta musika eskoletan, "
        "8 urtetik aurrera.",
        "- Irakaskuntza profesionalak: sei ikasturte kontserbatorio profesionaletan; "
        "sarbidea proba espezifikoarekin. Musikako titulu profesionalarekin eta "
        "Batxilergoko ikasgai komunekin Batxiler titulua lortzen da.",
        "- Goi mailako irakaskuntzak: Musikako Goi Mailako Titulua, 240 ECTS, goi mailako "
        "kontserbatorioetan; sarbidea Batxiler tituluarekin (edo heldutasun probarekin, 18 "
        "urterekin) eta proba espezifikoarekin. Unibertsitateko gradu baten baliokidea da.",
    ],
    "MUSICA_SPECIALITIES": [
        "Musikako Goi Mailako Tituluaren espezialitateak",
        "- Konposizioa",
        "- Zuzendaritza (abesbatza, orkestra)",
        "- Interpretazioa: kantua, pianoa, gitarra, hariak, haizeak, perkusioa, antzinako "
        "musikako tresnak, jazza, flamenkoa, musika tradizionala",
        "- Musikologia",
        "- Pedagogia (musika hizkuntza eta hezkuntza, tresna)",
        "- Produkzioa eta kudeaketa",
        "- Sonologia",
    ],
    "DANZA_TITLES": [
        "DANTZA IRAKASKUNTZAK",
        "",
        "- Oinarrizko irakaskuntzak: lau ikasturte, 8 urtetik aurrera.",
        "- Irakaskuntza profesionalak: sei ikasturte dantzako kontserbatorio profesionaletan; "
        "sarbidea proba espezifikoarekin.",
        "- Goi mailako irakaskuntzak: Dantzako Goi Mailako Titulua, 240 ECTS; sarbidea "
        "Batxiler tituluarekin (edo heldutasun probarekin, 18 urterekin) eta proba "
        "espezifikoarekin.",
    ],
    "DANZA_SPECIALITIES": [
        "Espezialitate profesionalak: dantza klasikoa, Espainiako dantza, dantza garaikidea "
        "eta flamenko dantza.",
        "Goi mailako espezialitateak: dantzaren pedagogia, eta koreografia eta "
        "interpretazioa.",
    ],
    "DANZA_SCHOOLS": [
        "- Andaluzia",
        "  Conservatorio Superior de Danza Ángel Pericet, Malaga",
        "- Katalunia",
        "  Conservatori Superior de Dansa (Institut del Teatre), Bartzelona",
        "- Madril",
        "  Conservatorio Superior de Danza María de Ávila, Madril",
        "- Valentziako Erkidegoa",
        "  Conservatori Superior de Dansa de València",
        "  Conservatori Superior de Dansa d'Alacant",
        "- Dantzako kontserbatorio profesionalak",
        "  Autonomia erkidego guztietan: ikus Hezkuntza Ministerioaren ikastetxeen "
        "erregistroa.",
    ],
    "DRAMATICO_TITLES": [
        "ARTE DRAMATIKOKO IRAKASKUNTZAK",
        "",
        "- Arte Dramatikoko Goi Mailako Titulua, 240 ECTS (unibertsitateko gradu baten "
        "baliokidea), arte dramatikoko goi mailako eskoletan. Sarbidea: Batxiler titulua "
        "(edo heldutasun proba, 18 urterekin) eta proba espezifikoa.",
    ],
    "DRAMATICO_SPECIALITIES": [
        "Espezialitateak",
        "- Interpretazioa (testuala, keinuzkoa, musikala, objektuak)",
        "- Eszena zuzendaritza eta dramaturgia",
        "- Eszenografia",
    ],
    "DRAMATICO_PLACES_HEADING": "Eskolen espezialitateak",
    "DRAMATICO_PLACE_SPECIALITIES": [
        "Espezialitateak:", "Testu interpretazioa", "Keinu interpretazioa",
        "Musika interpretazioa", "Objektuekin interpretazioa", "Eszena zuzendaritza",
        "Dramaturgia", "Eszenografia",
    ],
}
