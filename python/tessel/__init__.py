"""Disassembles Nintendo 64 display lists into the GBI macros that rebuild them.

tessel.disassemble(data) lists a buffer of display-list commands as records and as the
text that the programs tessel.f3d, tessel.f3dex and tessel.f3dex2 print; tessel.model
walks every list reachable from entry lists through segments of memory and gives the
objects they use and the C file that defines them. Errors raise tessel.Error.
"""

from tessel._tessel import (
    Argument,
    Error,
    InputError,
    Listing,
    Model,
    ModelError,
    Object,
    OutOfMemoryError,
    Record,
    Records,
    Reference,
    Symbol,
    SymbolError,
    Symbols,
    UsageError,
    __version__,
    disassemble,
    model,
)

__all__ = [
    "Argument",
    "Error",
    "InputError",
    "Listing",
    "Model",
    "ModelError",
    "Object",
    "OutOfMemoryError",
    "Record",
    "Records",
    "Reference",
    "Symbol",
    "SymbolError",
    "Symbols",
    "UsageError",
    "__version__",
    "disassemble",
    "model",
]

# The classes are tessel's, wherever their code lives.
for _name in __all__:
    if isinstance(globals()[_name], type):
        globals()[_name].__module__ = __name__
del _name
