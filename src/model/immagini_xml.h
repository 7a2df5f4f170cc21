// Pictures carried by project files and archive exchange files as base64 elements. A picture is kept as the bytes of its
// encoded file, in memory: nothing goes through a temporary file.
#pragma once

#include <QByteArray>

namespace pugi {
class xml_node;
}

// Picture element: the held picture bytes, with one 0 byte after them, in base64 and typed bin.base64.
// A picture that is absent or does not decode as an image gives the single 0 byte.
pugi::xml_node AggiungiImmagine(pugi::xml_node padre, const char *nome, const QByteArray &immagine);
// Base64 element of raw bytes (the 0 byte appended), without the image check.
pugi::xml_node AggiungiBinario(pugi::xml_node padre, const char *nome, const QByteArray &byte);

// The bytes the base64 text decodes to; empty when the text is empty or not valid base64.
QByteArray DecodificaBase64(const char *testo);

// The picture file's bytes of a decoded element: project files carry one 0 byte after them (and that
// byte alone for no picture), which is dropped.
QByteArray BytesImmagine(QByteArray decodificati);

// The picture an element carries, or an empty array when the element is absent or empty or its
// bytes are not a picture (ImmagineValida); `scartata` becomes true in the last case.
QByteArray LeggiImmagineDaElemento(const pugi::xml_node &elemento, bool *scartata = nullptr);
