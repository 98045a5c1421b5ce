"""Writes the short documents behind the degree statistics buttons and the sports-centres entry
into data/root/pdf/est/. They explain what each figure means and where the official, current
figures are published; the only figures they carry are those the statistics screen charts, and
they say so.

Run from anywhere: python3 tools/university/est_documents.py"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import common  # noqa: E402
from pdfwriter import Document  # noqa: E402

OUT = os.path.join(common.DATA, "root", "pdf", "est")
NOTE = ("Documento informativo del programa. Las cifras oficiales y actualizadas las publica el Ministerio "
        "en su estadística universitaria; las de este documento son las del gráfico del programa, redondeadas.")

DOCS = {
    "Precios_Grado_Master.pdf": ("Precios de grado y máster", [
        "En las universidades públicas el precio de la matrícula se calcula por créditos ECTS. Cada comunidad "
        "autónoma fija cada curso el precio del crédito, que cambia según la rama de conocimiento.",
        "La primera matrícula de una asignatura es la más barata; la segunda, la tercera y las siguientes "
        "cuestan más. Los másteres que habilitan para una profesión regulada tienen un precio cercano al del "
        "grado; los demás másteres suelen ser más caros.",
        "Las universidades privadas fijan sus propios precios. Con la beca general del Ministerio la primera "
        "matrícula de los créditos es gratuita en la universidad pública.",
        "Consulta el decreto de precios públicos de tu comunidad y la web de cada universidad."]),
    "NotaMedia.pdf": ("Notas de acceso y de admisión", [
        "Nota de acceso: 60 % de la media del Bachillerato y 40 % de la fase obligatoria de la prueba de acceso. "
        "Con un 5 (y al menos un 4 en la fase obligatoria) se puede entrar en la universidad.",
        "Nota de admisión: la nota de acceso más las dos mejores materias de la fase voluntaria multiplicadas "
        "por su ponderación (0,1 o 0,2). Llega hasta 14.",
        "Con un título de Técnico Superior, la nota de acceso es la media del ciclo y la fase voluntaria permite "
        "subirla hasta 14."]),
    "Movilidad_2015.pdf": ("Movilidad de estudiantes", [
        "Con la nota de acceso se puede pedir plaza en cualquier universidad pública de España (distrito abierto).",
        "Una parte de los estudiantes de grado estudia en una comunidad distinta de la suya; la proporción "
        "cambia mucho de una comunidad a otra.",
        "Los programas de movilidad (Erasmus+ en Europa, SICUE entre universidades españolas) permiten cursar "
        "parte del grado en otra universidad con reconocimiento de los créditos."]),
    "Tasa_Rendimiento.pdf": ("Tasa de rendimiento", [
        "La tasa de rendimiento es el porcentaje de créditos aprobados sobre el total de créditos "
        "matriculados en un curso.",
        "Cifras del gráfico del programa (curso 2016-17): Ingeniería y Arquitectura 67,2 %; Artes y "
        "Humanidades 76,5 %; Ciencias 72,2 %; Ciencias Sociales y Jurídicas 79,3 %; Ciencias de la Salud "
        "83,4 %; total 77,2 %.",
        "Una tasa baja en una rama no quiere decir que sea para pocos: suele indicar asignaturas con "
        "mucha carga de trabajo en los primeros cursos."]),
    "Becas.pdf": ("Becas y ayudas al estudio", [
        "Becas de carácter general del Ministerio: matrícula gratuita, cuantía fija ligada a la renta, cuantía "
        "ligada a la residencia y cuantía variable según nota y renta. Se piden por internet, normalmente "
        "entre agosto y octubre.",
        "Requisitos: umbrales de renta y patrimonio de la familia y un rendimiento académico mínimo.",
        "Hay además becas de las comunidades autónomas, de las universidades y de movilidad.",
        "Información y solicitud: www.becaseducacion.gob.es"]),
    "insercionLaboral.pdf": ("Inserción laboral de los titulados", [
        "La inserción laboral se mide como el porcentaje de titulados afiliados a la Seguridad Social un "
        "tiempo después de terminar sus estudios.",
        "Cifras del gráfico del programa (titulados de 2010, afiliados en 2014): Ciencias de la Salud 71,4 %; "
        "Ingeniería y Arquitectura 67,2 %; Ciencias Sociales y Jurídicas 63,8 %; Ciencias 63,7 %; Artes y "
        "Humanidades 48,8 %; total 64,4 %.",
        "La tasa de paro de los jóvenes de 25 a 34 años baja cuanto mayor es su nivel de estudios."]),
    "DeportesCentros.pdf": ("Centros de enseñanzas deportivas", [
        "Las enseñanzas deportivas de régimen especial (Técnico Deportivo y Técnico Deportivo Superior) se "
        "imparten en centros públicos y privados autorizados por cada comunidad autónoma.",
        "Para encontrar un centro: el Registro Estatal de Centros Docentes no Universitarios del Ministerio "
        "de Educación, o la consejería de educación de tu comunidad.",
        "Cada modalidad (fútbol, baloncesto, deportes de montaña, deportes de invierno, salvamento y "
        "socorrismo...) tiene sus propios centros y, a menudo, una prueba de acceso de carácter específico.",
        "Este documento no incluye una lista de centros: las autorizaciones cambian cada curso."]),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (title, paragraphs) in DOCS.items():
        doc = Document(title)
        doc.paragraph(title, 16, True, (0.5, 0, 0), gap=10)
        doc.notice(NOTE)
        for p in paragraphs:
            doc.paragraph(p, 11, gap=8)
        doc.save(os.path.join(OUT, name))
    print("%d documents in %s" % (len(DOCS), OUT))


if __name__ == "__main__":
    main()
