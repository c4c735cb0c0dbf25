"""Type stubs of the module tessel: listings and models of Nintendo 64 display lists."""

from collections.abc import Iterable, Iterator, Mapping
from os import PathLike
from typing import Literal, Optional, Sequence, Union, overload

_BufferLike = Union[bytes, bytearray, memoryview]
_Microcode = Literal["f3d", "f3dex", "f3dex2", "f3d_old"]
_Path = Union[str, bytes, "PathLike[str]", "PathLike[bytes]"]

__version__: str

class Error(Exception):
    """The base of every error that tessel raises."""

class UsageError(Error, ValueError):
    """An argument that the programs refuse: an unknown microcode, a bad name for an array."""

class InputError(Error, OSError):
    """A file that cannot be read."""

class SymbolError(Error, ValueError):
    """A bad line of a symbol file, or a symbol name that is no C identifier."""

class ModelError(Error):
    """A model that cannot be built: a bad segment number, an entry outside every segment given,
    a walk past its bound."""

class OutOfMemoryError(Error, MemoryError):
    """Memory ran out."""

class Symbol:
    """What a name stands for: an address, a size and a C type."""

    def __init__(self, address: int, size: int = 0, type: str = "") -> None: ...
    @property
    def address(self) -> int: ...
    @property
    def size(self) -> int:
        """The size in bytes, 0 when unknown."""
    @property
    def type(self) -> str:
        """The C type name (Lights1, Mtx, Vtx, Gfx, u8, ...), empty when unknown."""

class Symbols:
    """Names for addresses of data: a listing prints each address of data as a reference to the
    symbol at it, or into the smallest sized symbol that holds it."""

    def __init__(
        self, mapping: Union[Mapping[str, Union[int, Symbol]], Iterable[tuple[str, Union[int, Symbol]]]] = ...
    ) -> None: ...
    @staticmethod
    def from_file(path: _Path) -> Symbols:
        """Names from a symbol file: NAME = VALUE; lines, size:N and type:T in a line's // comment."""
    def __len__(self) -> int: ...

class Argument:
    """One argument of a record."""

    @property
    def value(self) -> int: ...
    @property
    def text(self) -> str: ...
    @property
    def marked(self) -> bool:
        """Whether it is marked /* INVALID */ as breaking its command's encoding."""

class Reference:
    """An address that a record holds, and what it points at."""

    @property
    def address(self) -> int: ...
    @property
    def kind(
        self,
    ) -> Literal["list", "vertices", "texture", "palette", "lights", "matrix", "viewport", "lookat", "microcode", "other"]: ...

class Record:
    """One macro invocation, standing for one or more consecutive commands."""

    @property
    def offset(self) -> int:
        """The offset of its first command in the list, in bytes."""
    @property
    def words(self) -> tuple[tuple[int, int], ...]:
        """The two words (w0, w1) of every command it covers."""
    @property
    def macro_id(self) -> int:
        """The macro's identity, the same in every microcode and release."""
    @property
    def macro(self) -> str:
        """The macro's name: gsSPVertex, ...; Gfx for a command shown raw."""
    @property
    def args(self) -> tuple[Argument, ...]: ...
    @property
    def references(self) -> tuple[Reference, ...]: ...
    @property
    def text(self) -> str:
        """Its static text, the listing's line without indent and comma."""

class Records(Sequence[Record]):
    """The records of a listing, in command order, each made as it is read."""

    def __len__(self) -> int: ...
    @overload
    def __getitem__(self, index: int) -> Record: ...
    @overload
    def __getitem__(self, index: slice) -> list[Record]: ...
    def __iter__(self) -> Iterator[Record]: ...

class Listing:
    """The records of one disassembled buffer, its status, and its text."""

    @property
    def records(self) -> Records: ...
    @property
    def status(self) -> Literal[0, 1]:
        """0 when the listing is complete, 1 when it stopped at a command it cannot read."""
    @property
    def stopped_at(self) -> Optional[int]:
        """The offset in bytes of the command that stopped the listing, None when nothing did."""
    @property
    def stopped_words(self) -> Optional[tuple[int, int]]:
        """The two words of the command that stopped the listing, None when nothing did."""
    @property
    def microcode(self) -> str: ...
    def text(self, name: Optional[str] = None, dynamic: Optional[str] = None) -> str:
        """The listing exactly as the program of its microcode prints it: between { and }, as the
        array Gfx NAME[] = { ... }; with a name (--name), or as statements with dynamic as their
        first argument (-g)."""
    def __len__(self) -> int: ...

def disassemble(
    data: _BufferLike,
    microcode: _Microcode = "f3dex",
    *,
    ignore_errors: bool = False,
    q_macros: bool = True,
    decimal_colors: bool = False,
    symbols: Optional[Symbols] = None,
) -> Listing:
    """Disassembles the whole commands of data for microcode into a Listing; the options are those
    of the programs (-i, -x as q_macros=False, -dc, --symbols)."""

class Object:
    """One object of a model."""

    @property
    def kind(self) -> Literal["dl", "vertex", "mtx", "viewport", "lights", "light", "lookat", "texture", "palette"]: ...
    @property
    def address(self) -> int: ...
    @property
    def size(self) -> int: ...
    @property
    def name(self) -> str: ...
    @property
    def records(self) -> Optional[Records]:
        """For a display list, its records, each address a reference to its object; else None."""

class Model:
    """A model: its objects and its C file."""

    @property
    def objects(self) -> list[Object]: ...
    @property
    def status(self) -> Literal[0, 1]:
        """0, or 1 when a list runs off its segment or stops before a command it cannot read."""
    def text(self) -> str:
        """The whole C file, as the programs write it with --segment and --follow."""

def model(
    segments: Mapping[int, _BufferLike],
    entries: Sequence[int],
    microcode: _Microcode = "f3dex",
    *,
    ignore_errors: bool = False,
    q_macros: bool = True,
    decimal_colors: bool = False,
    symbols: Optional[Symbols] = None,
    offsets: bool = False,
    raw_words: bool = False,
    whole: bool = False,
    prefix: Optional[str] = None,
    max_commands: int = 268435456,
) -> Model:
    """Walks every list reachable from the entries through the segments and gives the Model of
    all they use."""
