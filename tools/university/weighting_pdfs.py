"""Writes the weighting documents of the public universities into data/root/pdf/: one PDF per
public university of `lugar`, listing the degrees it teaches (from datcarnphp) with the
Bachillerato subjects that weigh for each (from datgradosphp and materiasp).

The subjects are those of the shipped degree data; the weights themselves (0,2 for the first two
subjects, 0,1 for the others) are illustrative, and every document says so at its top and foot.

Run from anywhere: python3 tools/university/weighting_pdfs.py"""

import os
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(__file__))
import common  # noqa: E402
import unis as U  # noqa: E402
from pdfwriter import Document, MARGIN, PAGE_W  # noqa: E402

OUT = os.path.join(common.DATA, "root", "pdf")
NO_SUBJECT = 50

NOTICE = ("Documento ilustrativo. Las materias de esta tabla son las que el programa asocia a cada grado; "
          "los valores de ponderación (0,1 y 0,2) son ilustrativos y no proceden de la universidad. "
          "Antes de elegir materias de la fase voluntaria, consulta la tabla oficial de ponderaciones "
          "de la universidad para el curso que te interesa.")


def file_name(name):
    ascii_name = unicodedata.normalize("NFKD", name).encode("ascii", "ignore").decode("ascii")
    return ascii_name.replace("/", "-").strip() + ".pdf"


def numbers(line):
    return [int(x) for x in line.split(";") if x.strip() != ""]


def main():
    read = lambda *p: common.read_lines(os.path.join(common.DATA, *p))
    lugar = read("root", "lugar")
    degrees = [l.rstrip() for l in read("cas", "carreran")]
    variants = [l.rstrip() for l in read("cas", "carrenue")]
    subjects = [l.rstrip() for l in read("cas", "materiasp")]
    records = [numbers(l) for l in read("root", "datgradosphp")]
    places_file = read("root", "datcarnphp")
    n = len(degrees)
    block1 = [numbers(l) for l in places_file[:n]]
    block3 = [numbers(l) for l in places_file[2 * n:3 * n]]

    public = {U.LUGAR_NAME[k] for k, v in U.UNIVERSITIES.items() if v[2] == "P" and k in U.LUGAR_NAME}
    os.makedirs(OUT, exist_ok=True)
    for old in os.listdir(OUT):
        if old.lower().endswith(".pdf"):
            os.remove(os.path.join(OUT, old))

    written = 0
    for place, line in enumerate(lugar, 1):
        name = line[2:37].rstrip()
        if name not in public:
            continue
        full = next((v[0] for k, v in U.UNIVERSITIES.items() if U.LUGAR_NAME.get(k) == name), name)
        web = line[37:].strip()
        rows = []
        for d in range(1, n + 1):
            places = block1[d - 1][1:]
            if place not in places:
                continue
            pos = places.index(place)
            variant = block3[d - 1][1 + pos] if len(block3[d - 1]) > 1 + pos else 0
            shown = variants[variant - 1] if variant else degrees[d - 1]
            codes = records[d - 1][10:14]
            if NO_SUBJECT in codes:
                weights = ["Sin materias propias: se aplica la tabla general de la universidad"]
            else:
                weights = ["%s  %s" % (subjects[s - 1], "0,2" if i < 2 else "0,1")
                           for i, s in enumerate(c for c in codes if c)]
            rows.append((shown, weights or ["Sin materias de ponderación"]))
        rows.sort(key=lambda r: unicodedata.normalize("NFKD", r[0]).lower())

        doc = Document("Ponderaciones 2018/19 - " + full)
        doc.paragraph("Ponderaciones de las materias de Bachillerato", 16, True, (0.5, 0, 0), gap=2)
        doc.paragraph(full, 13, True, (0, 0, 0.5), gap=2)
        doc.paragraph("Acceso a grados, curso 2018/19" + ("  -  www." + web if web else ""), 10, gap=8)
        doc.notice(NOTICE)
        doc.paragraph("Las materias de la fase voluntaria de la prueba de acceso aprobadas con un 5 o más "
                      "se multiplican por su ponderación y se suman a la nota de acceso; cuentan las dos "
                      "que más suben la nota, hasta un máximo de 14.", 9.5, gap=10)
        col = MARGIN + 270
        doc.ensure(30)
        doc.y -= 14
        doc.text(MARGIN, doc.y, "Grado", 10, True, (0, 0, 0.5))
        doc.text(col, doc.y, "Materias que ponderan (valor ilustrativo)", 10, True, (0, 0, 0.5))
        doc.y -= 5
        doc.line(MARGIN, doc.y, PAGE_W - MARGIN, doc.y, (0, 0, 0.5))
        for shown, weights in rows:
            from pdfwriter import wrap
            left = wrap(shown, 9, col - MARGIN - 10)
            right = [w for item in weights for w in wrap(item, 9, PAGE_W - MARGIN - col)]
            height = max(len(left), len(right)) * 12 + 6
            doc.ensure(height)
            top = doc.y
            for i, l in enumerate(left):
                doc.text(MARGIN, top - 12 * (i + 1), l, 9)
            for i, r in enumerate(right):
                doc.text(col, top - 12 * (i + 1), r, 9)
            doc.y = top - height
            doc.line(MARGIN, doc.y + 2, PAGE_W - MARGIN, doc.y + 2, (0.8, 0.8, 0.8))
        doc.y -= 10
        doc.paragraph("Valores ilustrativos: no son los oficiales de la universidad.", 8.5, True, (0.5, 0, 0))
        doc.save(os.path.join(OUT, file_name(full)))
        written += 1
    print("%d weighting documents in %s" % (written, OUT))


if __name__ == "__main__":
    main()
