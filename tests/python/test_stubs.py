"""The type stubs describe the module as it is: the same names, and for each class the same
public attributes."""

import ast
import pathlib
import re

import tessel


def stub_tree():
    return ast.parse((pathlib.Path(tessel.__file__).parent / "__init__.pyi").read_text())


def test_stubs_name_what_the_module_exports():
    tree = stub_tree()
    names = {node.name for node in tree.body if isinstance(node, (ast.ClassDef, ast.FunctionDef))}
    names |= {t.id for node in tree.body if isinstance(node, ast.AnnAssign) for t in [node.target]}
    assert names == set(tessel.__all__)


def test_stubs_give_each_class_its_attributes():
    for node in stub_tree().body:
        if not isinstance(node, ast.ClassDef):
            continue
        cls = getattr(tessel, node.name)
        assert cls.__module__ == "tessel"
        stubbed = {f.name for f in node.body if isinstance(f, ast.FunctionDef)} - {"__init__"}
        real = {name for name in dir(cls) if not name.startswith("_")} | (stubbed & set(dir(cls)))
        if issubclass(cls, BaseException):
            real = {name for name in real if name not in dir(BaseException)} - {"errno", "strerror", "filename",
                                                                                "filename2", "characters_written"}
        assert stubbed == real, node.name


def test_functions_take_the_stubs_parameters():
    # The first line of a compiled function's docstring is its signature.
    for node in stub_tree().body:
        if isinstance(node, ast.FunctionDef):
            signature = getattr(tessel, node.name).__doc__.split("\n")[0]
            parameters = re.findall(r"(\w+): ", signature[signature.index("("):])
            assert parameters == [a.arg for a in node.args.args + node.args.kwonlyargs], signature


def test_everything_has_a_docstring():
    for name in tessel.__all__:
        value = getattr(tessel, name)
        if callable(value):
            assert value.__doc__, name
