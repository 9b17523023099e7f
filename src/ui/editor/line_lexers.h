#pragma once

// The line lexers of the three languages the editor colours. Each reads one line at a time and carries
// what spans lines in its state: YAML a block scalar (the indentation its lines must exceed, plus one),
// JavaScript an open block comment or template literal.

#include "ui/editor/code_token.h"

namespace nelmo {

int lexYamlLine(QStringView line, int state, QList<TokenSpan>& spans);
int lexJavaScriptLine(QStringView line, int state, QList<TokenSpan>& spans);
int lexJsonLine(QStringView line, int state, QList<TokenSpan>& spans);

} // namespace nelmo
