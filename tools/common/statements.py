"""Whole statements of a C++ source, so that a scan reads the same code however the layout breaks it.

A statement runs from a line with code up to the line whose code ends in `;`, `{` or `}` (or a
label's `:`); its lines are joined into one, and it keeps the number of its first line. A line
break after an opening parenthesis or bracket, or before a closing one or a member access, joins
without a space, so that `Call(\n    a, b)` reads as `Call(a, b)`; other breaks join with one space.

    for first, text in Statements(lines, Code): ...
"""

# A statement longer than this is cut there: a missing `;` never swallows the rest of a file.
MOST_LINES = 40


def Join(left, right):
    """Two lines of one statement as one."""
    if not left:
        return right
    if left.endswith(("(", "[", "<")) or right.startswith((")", "]", ".", "->", ",", ";")):
        return left + right
    return left + " " + right


def Ends(code):
    return code.endswith((";", "{", "}")) or (code.endswith(":") and not code.endswith("::"))


def Statements(lines, code_of):
    """(first line number from 1, the statement's code) for each statement of `lines`; `code_of`
    gives a line's code (its comment and literals taken out). Preprocessor lines stand alone."""
    out, n = [], 0
    while n < len(lines):
        code = code_of(lines[n])
        if not code:
            n += 1
            continue
        first, text = n + 1, code
        n += 1
        if not code.startswith("#"):
            while not Ends(text) and n < len(lines) and n - first < MOST_LINES:
                more = code_of(lines[n])
                if more.startswith("#"):
                    break
                n += 1
                if more:
                    text = Join(text, more)
        out.append((first, text))
    return out
